#pragma once

// HVDVDTitleCopy ac3 INPUT STREAM CUT SECONDS OUTPUT FFMPEG: the AC-3 frames of sound stream
// STREAM (its substream, 0x80 + n) of a title's copy read from INPUT (the FIFO the copy writes),
// written into OUTPUT as the disc has them, placed by whole frames from presentation time CUT of
// the copy for SECONDS (0: to the copy's end); silent frames for a gap are made by the ffmpeg at
// FFMPEG (dvdtitle/DvdAc3FrameCopy.h). Its progress goes to standard output as ffmpeg's does
// ("out_time_us=", "progress="), why it failed to standard error. Exit status 0 when done, 1
// otherwise, 2 for words it does not take.
int copyAc3Frames(int argc, char **argv);
