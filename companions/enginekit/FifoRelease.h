#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

// The FIFO that joins mencoder and ffmpeg when they run side by side, as the pass sees it: the
// pass holds it open while both run, and once it has let go, an engine that only now comes to
// open its side would wait in its open() for the one that has ended forever, so the pass opens
// that side itself for a moment to let it go.

// That one engine of the two has ended, told to the thread that waits for it at once.
class EngineEnd
{
public:
    void set();
    // True once ended; otherwise waits for it at most for the given time.
    bool waitFor(std::chrono::milliseconds most);

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_ended = false;
};

// The FIFO at path opened on side (O_RDONLY, O_WRONLY, or O_RDWR for both) without waiting for
// the other side, and close-on-exec: an engine another thread starts meanwhile must not keep a
// side open, or ffmpeg would never read the end of mencoder's stream. -1 when it cannot be opened
// (a writing side while no reader is there).
int openFifoSide(const std::string &path, int side);

// Gives the pipe behind fd (a FIFO's, while anything holds it open) room for a whole raw DVD
// picture and more, as far as the system lets a user's pipe grow (/proc/sys/fs/pipe-max-size);
// where it refuses, the pipe keeps the room it has. With a pipe's usual 64 KB, a picture goes
// across in pieces, each handed over by the reader waking its writer and the writer its reader:
// on a machine whose cores the encoder keeps busy each waits for a core of its own, picture after
// picture. With room for a picture, the writer puts the next one there whole while the reader works
// on the one before it.
void widenFifo(int fd);

// The FIFO held open on both sides by the pass while its engines run. Each engine's open() then
// returns at once, and neither engine's end reaches the other through the FIFO: mencoder's writes
// do not fail for want of a reader, and ffmpeg reads no end of stream, until the pass lets go. So
// the engine that ends first ended of itself, and its end is the one that tells what happened;
// the pass ends the other itself, or lets it read to the end. The hold widens it (widenFifo): its
// room lasts while any side is open, and the hold is the first.
class FifoHold
{
public:
    explicit FifoHold(const std::string &path);
    ~FifoHold();
    FifoHold(const FifoHold &) = delete;
    FifoHold &operator=(const FifoHold &) = delete;

    bool isHeld();
    // The writing side goes, once the writer has ended: a reader reads what is in the FIFO, then
    // its end. The reading side stays until release(), so that what was written is kept for a
    // reader still to come (a FIFO that nothing holds open drops it).
    void endWriting();
    // Both sides go (thread-safe, any number of times): a writer's writes then fail.
    void release();

private:
    std::mutex m_lock;
    std::string m_path;
    int m_both = -1;
    int m_reading = -1;
};

// Opens the FIFO from otherSide for a moment, again and again until otherEnd is set: an engine
// still waiting in its open() for the one that has ended is let go (a writer then fails writing,
// a reader reads the end), and one that has it open already is not disturbed.
void releaseUntil(const std::string &path, int otherSide, EngineEnd &otherEnd);
