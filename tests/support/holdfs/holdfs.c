/*
 * holdfs: a read-only mirror of a folder whose reads of chosen files hang, as the reads of a
 * scratched disc or a stalled drive do, so that tests can see what the program does while an
 * engine is stuck in a read.
 *
 *   holdfs --hold PATTERN [--hold PATTERN]... [--hold-from BYTES] [--hold-until BYTES] [--slow MS] [--keep-killed 0|1] [--held-count FILE] SOURCE MOUNTPOINT
 *
 * Every file under SOURCE shows under MOUNTPOINT. A read of a file whose name matches a PATTERN
 * (a shell pattern, in any case: "*.VOB") is held when it starts at or past byte BYTES (0, the
 * default, holds every read of those files); a read that crosses BYTES gets the bytes before it,
 * so a reader gets the whole file up to there and the next read holds. Other reads pass; with
 * --slow, each read of those files that is not held is answered MS milliseconds late, as a drive
 * that gives its data slowly answers (one at a time: the next waits for it).
 *
 * A held read is answered:
 *   - never, while the file system is mounted and nothing below happens;
 *   - with EINTR once its reader is being killed (a fatal signal, SIGKILL above all). Signals the
 *     reader handles do not end the read, as they do not end a read of a stalled drive. With
 *     --keep-killed 1 a killed reader's read stays held too, as a drive that has stopped answering
 *     keeps even a killed reader until it answers: the reader cannot end before SIGUSR1 (below);
 *   - with its data on SIGUSR1 to holdfs, after which no read holds any more;
 *   - with an error (ECONNABORTED) when holdfs ends (SIGTERM, SIGINT, SIGHUP, or killed).
 * After a lazy unmount (umount2 MNT_DETACH, fusermount3 -u -z) held reads stay held until their
 * readers are killed or holdfs ends; holdfs ends by itself once nothing uses the mount any more.
 *
 * FILE, when given, holds the number of reads held right now (written anew at each change); it
 * is first written once the file system is mounted, so its appearance says holdfs is ready.
 *
 * The mount is made with auto_unmount: when holdfs dies, however it dies, fusermount3 unmounts it.
 * It runs in the foreground; its messages go to standard error.
 */
#define _GNU_SOURCE
#define FUSE_USE_VERSION 34
#include <fuse_lowlevel.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

/* A read that waits for its answer. */
struct HeldRead
{
    fuse_req_t req;
    int fd;
    size_t size;
    off_t offset;
    int interrupted; /* the kernel told of a signal to the reader */
    struct HeldRead *next;
};

struct OpenFile
{
    int fd;
    int holds;
};

static const char *sourceRoot;
static char **holdPatterns;
static int holdPatternCount;
static off_t holdFrom;
static off_t holdUntil; /* 0: to the file's end */
static const char *countFile;
static long slowMilliseconds;
static int keepKilled; /* a killed reader's read stays held until release */

/* Paths from sourceRoot by inode number less one (the root, FUSE_ROOT_ID, is ""). Only the session
 * loop's thread touches them. Numbers are never forgotten: a mirrored disc has few files. */
static char **inodePaths;
static size_t inodeCount;
static size_t inodeCapacity;

/* The held reads, and whether holding has stopped. */
static pthread_mutex_t heldLock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t heldChanged = PTHREAD_COND_INITIALIZER;
static struct HeldRead *heldReads;
static int heldCount;
static int released;
static int ending;

static const double attrTimeout = 1.0;

static int holds(const char *name)
{
    for (int i = 0; i < holdPatternCount; ++i)
        if (fnmatch(holdPatterns[i], name, FNM_CASEFOLD) == 0)
            return 1;
    return 0;
}

static char *fullPath(const char *relative)
{
    char *path = NULL;
    if (asprintf(&path, "%s%s%s", sourceRoot, *relative ? "/" : "", relative) < 0)
        return NULL;
    return path;
}

static const char *pathOf(fuse_ino_t ino)
{
    return ino >= 1 && ino <= inodeCount ? inodePaths[ino - 1] : NULL;
}

static fuse_ino_t inodeOf(char *relative)
{
    for (size_t i = 0; i < inodeCount; ++i)
        if (strcmp(inodePaths[i], relative) == 0) {
            free(relative);
            return i + 1;
        }
    if (inodeCount == inodeCapacity) {
        const size_t capacity = inodeCapacity ? inodeCapacity * 2 : 64;
        char **grown = realloc(inodePaths, capacity * sizeof *grown);
        if (!grown) {
            free(relative);
            return 0;
        }
        inodePaths = grown;
        inodeCapacity = capacity;
    }
    inodePaths[inodeCount++] = relative;
    return inodeCount;
}

/* Called with heldLock held. Written beside the file and renamed, so a reader never sees half. */
static void writeHeldCount(void)
{
    if (!countFile)
        return;
    char temporary[PATH_MAX];
    snprintf(temporary, sizeof temporary, "%s.new", countFile);
    FILE *out = fopen(temporary, "w");
    if (!out)
        return;
    fprintf(out, "%d\n", heldCount);
    if (fclose(out) == 0)
        rename(temporary, countFile);
}

static int statOf(fuse_ino_t ino, struct stat *st)
{
    const char *relative = pathOf(ino);
    if (!relative)
        return ENOENT;
    char *path = fullPath(relative);
    const int error = !path ? ENOMEM : stat(path, st) == 0 ? 0 : errno;
    free(path);
    st->st_ino = ino;
    return error;
}

static void mirrorLookup(fuse_req_t req, fuse_ino_t parent, const char *name)
{
    const char *parentPath = pathOf(parent);
    char *relative = NULL;
    if (!parentPath || asprintf(&relative, "%s%s%s", parentPath, *parentPath ? "/" : "", name) < 0) {
        fuse_reply_err(req, parentPath ? ENOMEM : ENOENT);
        return;
    }
    struct fuse_entry_param entry;
    memset(&entry, 0, sizeof entry);
    char *path = fullPath(relative);
    if (!path || stat(path, &entry.attr) != 0) {
        const int error = path ? errno : ENOMEM;
        free(path);
        free(relative);
        fuse_reply_err(req, error);
        return;
    }
    free(path);
    entry.ino = inodeOf(relative);
    if (!entry.ino) {
        fuse_reply_err(req, ENOMEM);
        return;
    }
    entry.attr.st_ino = entry.ino;
    entry.attr_timeout = entry.entry_timeout = attrTimeout;
    fuse_reply_entry(req, &entry);
}

static void mirrorGetattr(fuse_req_t req, fuse_ino_t ino, struct fuse_file_info *fi)
{
    (void)fi;
    struct stat st;
    const int error = statOf(ino, &st);
    if (error)
        fuse_reply_err(req, error);
    else
        fuse_reply_attr(req, &st, attrTimeout);
}

static void mirrorOpendir(fuse_req_t req, fuse_ino_t ino, struct fuse_file_info *fi)
{
    const char *relative = pathOf(ino);
    char *path = relative ? fullPath(relative) : NULL;
    DIR *dir = path ? opendir(path) : NULL;
    const int error = dir ? 0 : !relative ? ENOENT : !path ? ENOMEM : errno;
    free(path);
    if (!dir) {
        fuse_reply_err(req, error);
        return;
    }
    fi->fh = (uintptr_t)dir;
    fuse_reply_open(req, fi);
}

static void mirrorReaddir(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset, struct fuse_file_info *fi)
{
    (void)ino;
    DIR *dir = (DIR *)(uintptr_t)fi->fh;
    char *buffer = malloc(size);
    if (!buffer) {
        fuse_reply_err(req, ENOMEM);
        return;
    }
    if (offset == 0)
        rewinddir(dir);
    else
        seekdir(dir, offset);
    size_t used = 0;
    for (;;) {
        const long before = telldir(dir);
        const struct dirent *d = readdir(dir);
        if (!d)
            break;
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = d->d_ino;
        st.st_mode = (mode_t)d->d_type << 12;
        const size_t entry = fuse_add_direntry(req, buffer + used, size - used, d->d_name, &st, telldir(dir));
        if (entry > size - used) {
            seekdir(dir, before);
            break;
        }
        used += entry;
    }
    fuse_reply_buf(req, buffer, used);
    free(buffer);
}

static void mirrorReleasedir(fuse_req_t req, fuse_ino_t ino, struct fuse_file_info *fi)
{
    (void)ino;
    closedir((DIR *)(uintptr_t)fi->fh);
    fuse_reply_err(req, 0);
}

static void mirrorOpen(fuse_req_t req, fuse_ino_t ino, struct fuse_file_info *fi)
{
    if ((fi->flags & O_ACCMODE) != O_RDONLY) {
        fuse_reply_err(req, EROFS);
        return;
    }
    const char *relative = pathOf(ino);
    char *path = relative ? fullPath(relative) : NULL;
    struct OpenFile *file = path ? malloc(sizeof *file) : NULL;
    const int fd = file ? open(path, O_RDONLY) : -1;
    const int error = fd >= 0 ? 0 : !relative ? ENOENT : !file ? ENOMEM : errno;
    if (fd < 0) {
        free(file);
        free(path);
        fuse_reply_err(req, error);
        return;
    }
    const char *slash = strrchr(path, '/');
    file->fd = fd;
    file->holds = holds(slash ? slash + 1 : path);
    free(path);
    fi->fh = (uintptr_t)file;
    /* Every read reaches holdfs as the reader asked it: no page cache, no read-ahead that would
     * carry a read of the bytes before the held offset past it. */
    fi->direct_io = 1;
    fuse_reply_open(req, fi);
}

static void mirrorRelease(fuse_req_t req, fuse_ino_t ino, struct fuse_file_info *fi)
{
    (void)ino;
    struct OpenFile *file = (struct OpenFile *)(uintptr_t)fi->fh;
    close(file->fd);
    free(file);
    fuse_reply_err(req, 0);
}

static void answerRead(fuse_req_t req, int fd, size_t size, off_t offset)
{
    char *buffer = malloc(size ? size : 1);
    if (!buffer) {
        fuse_reply_err(req, ENOMEM);
        return;
    }
    const ssize_t got = pread(fd, buffer, size, offset);
    if (got < 0)
        fuse_reply_err(req, errno);
    else
        fuse_reply_buf(req, buffer, (size_t)got);
    free(buffer);
}

/* Whether the thread that asked req is being killed: the kernel marks a dying thread with a
 * pending SIGKILL, whichever fatal signal killed it. A request from outside holdfs's process
 * namespace carries no thread, and is taken as being killed. */
static int readerDying(fuse_req_t req)
{
    const pid_t tid = fuse_req_ctx(req)->pid;
    if (tid <= 0)
        return 1;
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)tid);
    FILE *status = fopen(path, "r");
    if (!status)
        return 1; /* gone already */
    char line[256];
    int dying = 0;
    while (!dying && fgets(line, sizeof line, status)) {
        unsigned long long mask;
        if ((sscanf(line, "SigPnd: %llx", &mask) == 1 || sscanf(line, "ShdPnd: %llx", &mask) == 1)
            && (mask & (1ULL << (SIGKILL - 1))))
            dying = 1;
    }
    fclose(status);
    return dying;
}

static void onInterrupt(fuse_req_t req, void *data)
{
    (void)data;
    pthread_mutex_lock(&heldLock);
    for (struct HeldRead *held = heldReads; held; held = held->next)
        if (held->req == req) {
            held->interrupted = 1;
            pthread_cond_broadcast(&heldChanged);
        }
    pthread_mutex_unlock(&heldLock);
}

static void holdRead(fuse_req_t req, int fd, size_t size, off_t offset)
{
    struct HeldRead *held = calloc(1, sizeof *held);
    if (!held) {
        fuse_reply_err(req, ENOMEM);
        return;
    }
    held->req = req;
    held->fd = fd;
    held->size = size;
    held->offset = offset;
    /* Registered before the read is listed, where nothing can answer it yet: libfuse may call
     * onInterrupt at once, which then finds nothing and leaves the flag read below. */
    fuse_req_interrupt_func(req, onInterrupt, NULL);
    pthread_mutex_lock(&heldLock);
    if (released) {
        pthread_mutex_unlock(&heldLock);
        free(held);
        answerRead(req, fd, size, offset);
        return;
    }
    held->interrupted = fuse_req_interrupted(req);
    held->next = heldReads;
    heldReads = held;
    ++heldCount;
    writeHeldCount();
    pthread_cond_broadcast(&heldChanged);
    pthread_mutex_unlock(&heldLock);
}

static void mirrorRead(fuse_req_t req, fuse_ino_t ino, size_t size, off_t offset, struct fuse_file_info *fi)
{
    (void)ino;
    const struct OpenFile *file = (const struct OpenFile *)(uintptr_t)fi->fh;
    if (file->holds) {
        pthread_mutex_lock(&heldLock);
        const int holding = !released;
        pthread_mutex_unlock(&heldLock);
        if (holding && offset >= holdFrom && (holdUntil == 0 || offset < holdUntil)) {
            holdRead(req, file->fd, size, offset);
            return;
        }
        if (holding && offset < holdFrom && (off_t)(offset + size) > holdFrom)
            size = (size_t)(holdFrom - offset);
        if (slowMilliseconds > 0) {
            const struct timespec wait = {slowMilliseconds / 1000, (slowMilliseconds % 1000) * 1000000L};
            nanosleep(&wait, NULL);
        }
    }
    answerRead(req, file->fd, size, offset);
}

static void mirrorStatfs(fuse_req_t req, fuse_ino_t ino)
{
    (void)ino;
    struct statvfs st;
    if (statvfs(sourceRoot, &st) != 0)
        fuse_reply_err(req, errno);
    else
        fuse_reply_statfs(req, &st);
}

/* Answers the held reads whose time has come: all of them once released, and those of killed
 * readers. A reader that got a signal it handles is looked at again every 10 ms, since the kernel
 * tells of a signal once and a kill may follow. */
static void *answerHeldReads(void *unused)
{
    (void)unused;
    pthread_mutex_lock(&heldLock);
    for (;;) {
        struct HeldRead *answered = NULL;
        int watching = 0;
        for (struct HeldRead **at = &heldReads; *at && !ending;) {
            struct HeldRead *held = *at;
            if (released || (held->interrupted && !keepKilled && readerDying(held->req))) {
                *at = held->next;
                held->next = answered;
                answered = held;
                --heldCount;
            } else {
                watching |= held->interrupted && !keepKilled;
                at = &held->next;
            }
        }
        if (answered) {
            writeHeldCount();
            const int withData = released;
            pthread_mutex_unlock(&heldLock);
            while (answered) {
                struct HeldRead *held = answered;
                answered = held->next;
                if (withData)
                    answerRead(held->req, held->fd, held->size, held->offset);
                else
                    fuse_reply_err(held->req, EINTR);
                free(held);
            }
            pthread_mutex_lock(&heldLock);
            continue;
        }
        if (watching) {
            struct timespec until;
            clock_gettime(CLOCK_REALTIME, &until);
            until.tv_nsec += 10 * 1000 * 1000;
            if (until.tv_nsec >= 1000000000L) {
                until.tv_nsec -= 1000000000L;
                ++until.tv_sec;
            }
            pthread_cond_timedwait(&heldChanged, &heldLock, &until);
        } else {
            pthread_cond_wait(&heldChanged, &heldLock);
        }
    }
    return NULL;
}

static void *waitForRelease(void *unused)
{
    (void)unused;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    for (;;) {
        int number = 0;
        if (sigwait(&set, &number) == 0 && number == SIGUSR1) {
            pthread_mutex_lock(&heldLock);
            released = 1;
            pthread_cond_broadcast(&heldChanged);
            pthread_mutex_unlock(&heldLock);
        }
    }
    return NULL;
}

static int usage(const char *program)
{
    fprintf(stderr,
            "usage: %s --hold PATTERN [--hold PATTERN]... [--hold-from BYTES] [--hold-until BYTES] [--slow MS] [--keep-killed 0|1] [--held-count FILE] SOURCE MOUNTPOINT\n",
            program);
    return 2;
}

/* fsname for the mount table, with the option parser's separators escaped. Not a path that could
 * be opened: libdvdread, given the mount point, opens the mount's device as a disc image when it
 * can. */
static char *fsnameOption(void)
{
    const char *prefix = "ro,subtype=holdfs,auto_unmount,fsname=holdfs:";
    char *option = malloc(strlen(prefix) + 2 * strlen(sourceRoot) + 1);
    if (!option)
        return NULL;
    char *out = stpcpy(option, prefix);
    for (const char *in = sourceRoot; *in; ++in) {
        if (*in == ',' || *in == '\\')
            *out++ = '\\';
        *out++ = *in;
    }
    *out = '\0';
    return option;
}

int main(int argc, char **argv)
{
    holdPatterns = calloc((size_t)argc, sizeof *holdPatterns);
    int at = 1;
    for (; at + 1 < argc && strncmp(argv[at], "--", 2) == 0; at += 2) {
        if (strcmp(argv[at], "--hold") == 0) {
            holdPatterns[holdPatternCount++] = argv[at + 1];
        } else if (strcmp(argv[at], "--hold-from") == 0 || strcmp(argv[at], "--hold-until") == 0) {
            char *end = NULL;
            const long long bytes = strtoll(argv[at + 1], &end, 10);
            if (*end || bytes < 0)
                return usage(argv[0]);
            *(strcmp(argv[at], "--hold-from") == 0 ? &holdFrom : &holdUntil) = (off_t)bytes;
        } else if (strcmp(argv[at], "--slow") == 0) {
            char *end = NULL;
            slowMilliseconds = strtol(argv[at + 1], &end, 10);
            if (*end || slowMilliseconds < 0)
                return usage(argv[0]);
        } else if (strcmp(argv[at], "--keep-killed") == 0) {
            if (strcmp(argv[at + 1], "0") != 0 && strcmp(argv[at + 1], "1") != 0)
                return usage(argv[0]);
            keepKilled = argv[at + 1][0] == '1';
        } else if (strcmp(argv[at], "--held-count") == 0) {
            countFile = argv[at + 1];
        } else {
            return usage(argv[0]);
        }
    }
    if (argc - at != 2 || holdPatternCount == 0)
        return usage(argv[0]);
    sourceRoot = realpath(argv[at], NULL);
    struct stat st;
    if (!sourceRoot || stat(sourceRoot, &st) != 0 || !S_ISDIR(st.st_mode)) {
        fprintf(stderr, "holdfs: %s is not a folder\n", argv[at]);
        return 1;
    }
    const char *mountPoint = argv[at + 1];
    char *empty = strdup("");
    char *options = fsnameOption();
    if (!empty || !options || !inodeOf(empty))
        return 1;

    const struct fuse_lowlevel_ops operations = {
        .lookup = mirrorLookup,
        .getattr = mirrorGetattr,
        .opendir = mirrorOpendir,
        .readdir = mirrorReaddir,
        .releasedir = mirrorReleasedir,
        .open = mirrorOpen,
        .read = mirrorRead,
        .release = mirrorRelease,
        .statfs = mirrorStatfs,
    };
    char *fuseArgv[] = {argv[0], "-o", options, NULL};
    struct fuse_args args = FUSE_ARGS_INIT(3, fuseArgv);
    struct fuse_session *session = fuse_session_new(&args, &operations, sizeof operations, NULL);
    if (!session || fuse_set_signal_handlers(session) != 0)
        return 1;

    /* SIGUSR1 reaches only the thread that waits for it; the ending signals only this one, whose
     * read of the FUSE device they break. */
    sigset_t all, previous, release;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    pthread_t answerer, releaser;
    if (pthread_create(&answerer, NULL, answerHeldReads, NULL) != 0
        || pthread_create(&releaser, NULL, waitForRelease, NULL) != 0)
        return 1;
    sigemptyset(&release);
    sigaddset(&release, SIGUSR1);
    sigorset(&previous, &previous, &release);
    pthread_sigmask(SIG_SETMASK, &previous, NULL);

    if (fuse_session_mount(session, mountPoint) != 0)
        return 1;
    pthread_mutex_lock(&heldLock);
    writeHeldCount();
    pthread_mutex_unlock(&heldLock);

    const int result = fuse_session_loop(session);

    /* The held requests die with the session; nothing may answer them from here on. */
    pthread_mutex_lock(&heldLock);
    ending = 1;
    pthread_mutex_unlock(&heldLock);
    fuse_session_unmount(session);
    fuse_remove_signal_handlers(session);
    fuse_session_destroy(session);
    return result < 0 ? 1 : 0;
}
