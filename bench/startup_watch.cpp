// Times a program's start from outside, on an X server: from just before fork() until its
// top-level window is mapped, and until the window's pixels first equal a reference picture
// (its settled first frame). Then ends it with SIGTERM and reports its peak resident memory
// from wait4(). The program is not told it is being watched.
//
//   startup_watch --calibrate OUT.ppm [options] -- PROGRAM [ARGS...]
//       waits until the window has shown the same pixels for --settle ms, writes them out
//   startup_watch --ref REF.ppm [options] -- PROGRAM [ARGS...]
//       one timed start; prints: map_us frame_us maxrss_kb polls poll_us
//   startup_watch --exit [options] -- PROGRAM [ARGS...]
//       for a program that quits by itself: prints map_us exit_us maxrss_kb
// Options: --cwd DIR (start it there), --interval US (pause between two looks, default 250),
//          --settle MS (default 1000), --timeout MS (default 15000).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int64_t NowUs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "startup_watch: %s\n", what);
  std::exit(2);
}

// The window may vanish or change under us; a failed look is simply not a match.
int xErrors = 0;
int IgnoreXError(Display*, XErrorEvent*) {
  ++xErrors;
  return 0;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB
  bool operator==(const Picture&) const = default;
};

bool WritePpm(const char* path, const Picture& p) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", p.width, p.height);
  for (uint32_t px : p.rgb) {
    const unsigned char c[3] = {static_cast<unsigned char>(px >> 16),
                                static_cast<unsigned char>(px >> 8),
                                static_cast<unsigned char>(px)};
    std::fwrite(c, 1, 3, f);
  }
  return std::fclose(f) == 0;
}

bool ReadPpm(const char* path, Picture& p) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  int maxval = 0;
  const bool header = std::fscanf(f, "P6 %d %d %d", &p.width, &p.height, &maxval) == 3 &&
                      maxval == 255 && p.width > 0 && p.height > 0 && std::fgetc(f) != EOF;
  if (!header) {
    std::fclose(f);
    return false;
  }
  p.rgb.resize(size_t(p.width) * p.height);
  for (uint32_t& px : p.rgb) {
    unsigned char c[3];
    if (std::fread(c, 1, 3, f) != 3) {
      std::fclose(f);
      return false;
    }
    px = uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2];
  }
  std::fclose(f);
  return true;
}

// Reads a window's pixels through shared memory where the server offers it: one round trip,
// no copy through the socket.
class Grabber {
 public:
  explicit Grabber(Display* dpy) : dpy_(dpy) {
    useShm_ = XShmQueryExtension(dpy) && std::getenv("STARTUP_WATCH_NO_SHM") == nullptr;
    if (!useShm_) return;
    info_.shmid = shmget(IPC_PRIVATE, Capacity, IPC_CREAT | 0600);
    if (info_.shmid < 0) {
      useShm_ = false;
      return;
    }
    info_.shmaddr = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    info_.readOnly = False;
    shmctl(info_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    if (info_.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(dpy, &info_)) {
      useShm_ = false;
      return;
    }
    XSync(dpy, False);
  }

  // False if the window is not viewable or its pixels are not plain 24-bit TrueColor.
  bool Grab(Window w, Picture& out) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy_, w, &a) || a.map_state != IsViewable) return false;
    const int errorsBefore = xErrors;
    XImage* image = nullptr;
    if (useShm_ && size_t(a.width) * a.height * 4 <= Capacity) {
      image = XShmCreateImage(dpy_, a.visual, a.depth, ZPixmap, info_.shmaddr, &info_, a.width,
                              a.height);
      if (image && !XShmGetImage(dpy_, w, image, 0, 0, AllPlanes)) {
        image->data = nullptr;
        XDestroyImage(image);
        image = nullptr;
      }
    } else {
      image = XGetImage(dpy_, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    }
    if (!image) return false;
    const bool plain = xErrors == errorsBefore && image->bits_per_pixel == 32 &&
                       image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                       image->blue_mask == 0xFF;
    if (plain) {
      out.width = a.width;
      out.height = a.height;
      out.rgb.resize(size_t(a.width) * a.height);
      for (int y = 0; y < a.height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < a.width; ++x) out.rgb[size_t(y) * a.width + x] = row[x] & 0xFFFFFF;
      }
    }
    if (useShm_) image->data = nullptr;  // the segment is ours, not Xlib's to free
    XDestroyImage(image);
    return plain;
  }

 private:
  static constexpr size_t Capacity = size_t(2048) * 2048 * 4;
  Display* dpy_;
  bool useShm_ = false;
  XShmSegmentInfo info_{};
};

constexpr long WindowGone = -2;

// The process id the window's owner put on it; -1 if none, WindowGone if it no longer exists.
long WindowPid(Display* dpy, Window w, Atom pidAtom) {
  const int errorsBefore = xErrors;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32 && count == 1)
    pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return xErrors != errorsBefore ? WindowGone : pid;
}

void SleepUs(int64_t us) {
  if (us <= 0) return;
  timespec ts{time_t(us / 1000000), long(us % 1000000) * 1000};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  enum class Mode { Unset, Calibrate, Timed, Exit } mode = Mode::Unset;
  const char* picturePath = nullptr;
  const char* cwd = nullptr;
  int64_t intervalUs = 250, settleMs = 1000, timeoutMs = 15000;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Fail("an option lacks its value");
      return argv[++i];
    };
    if (a == "--") {
      ++i;
      break;
    } else if (a == "--calibrate") {
      mode = Mode::Calibrate;
      picturePath = value();
    } else if (a == "--ref") {
      mode = Mode::Timed;
      picturePath = value();
    } else if (a == "--exit") {
      mode = Mode::Exit;
    } else if (a == "--cwd") {
      cwd = value();
    } else if (a == "--interval") {
      intervalUs = std::atoll(value());
    } else if (a == "--settle") {
      settleMs = std::atoll(value());
    } else if (a == "--timeout") {
      timeoutMs = std::atoll(value());
    } else {
      Fail("unknown option (see the comment at the top of startup_watch.cpp)");
    }
  }
  if (mode == Mode::Unset || i >= argc)
    Fail("usage: startup_watch --calibrate|--ref|--exit ... -- PROGRAM");

  Picture reference;
  if (mode == Mode::Timed && !ReadPpm(picturePath, reference)) Fail("cannot read the reference");

  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) Fail("cannot open the display");
  XSetErrorHandler(IgnoreXError);
  const Window root = DefaultRootWindow(dpy);
  const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
  // No window manager: top-level windows are the root's children, so their mapping is seen here.
  XSelectInput(dpy, root, SubstructureNotifyMask);
  Grabber grabber(dpy);
  XSync(dpy, False);

  const int64_t t0 = NowUs();
  const pid_t child = fork();
  if (child < 0) Fail("fork failed");
  if (child == 0) {
    if (cwd && chdir(cwd) != 0) _exit(127);
    execv(argv[i], argv + i);
    _exit(127);
  }
  const int64_t deadline = t0 + timeoutMs * 1000;

  int status = 0;
  rusage usage{};
  bool exited = false;
  int64_t exitUs = -1;
  auto reap = [&](int options) {
    if (exited) return true;
    const pid_t r = wait4(child, &status, options, &usage);
    if (r == child) {
      exited = true;
      exitUs = NowUs() - t0;
    }
    return exited;
  };

  // 1. Its window is mapped.
  Window window = 0;
  int64_t mapUs = -1;
  auto drain = [&] {
    while (!window && XPending(dpy) > 0) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type != MapNotify || e.xmap.override_redirect) continue;
      // A window already gone can only be one that quit at once; the server is ours alone.
      const long pid = WindowPid(dpy, e.xmap.window, pidAtom);
      if (pid == child || pid == WindowGone) {
        window = e.xmap.window;
        mapUs = NowUs() - t0;
      }
    }
  };
  while (!window && NowUs() < deadline) {
    if (reap(WNOHANG)) {
      XSync(dpy, False);
      drain();
      break;
    }
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    if (XPending(dpy) == 0) poll(&pfd, 1, 1);
    drain();
  }

  // 2. Its pixels.
  int64_t frameUs = -1, polls = 0, pollTotalUs = 0;
  Picture seen;
  if (window && mode == Mode::Timed) {
    while (NowUs() < deadline && !reap(WNOHANG)) {
      const int64_t before = NowUs();
      const bool ok = grabber.Grab(window, seen);
      const int64_t after = NowUs();
      ++polls;
      pollTotalUs += after - before;
      // The pixels were read somewhere inside this look: its end is a bound from above, the
      // previous look's end one from below.
      if (ok && seen == reference) {
        frameUs = after - t0;
        break;
      }
      SleepUs(intervalUs);
    }
  } else if (window && mode == Mode::Calibrate) {
    Picture last;
    int64_t stableSince = NowUs();
    bool any = false;
    while (NowUs() < deadline && !reap(WNOHANG)) {
      if (grabber.Grab(window, seen)) {
        if (!any || !(seen == last)) {
          last = seen;
          stableSince = NowUs();
          any = true;
        } else if (NowUs() - stableSince >= settleMs * 1000) {
          if (!WritePpm(picturePath, last)) Fail("cannot write the picture");
          frameUs = stableSince - t0;
          break;
        }
      }
      SleepUs(10000);
    }
  }

  if (mode == Mode::Exit) {
    while (!reap(WNOHANG) && NowUs() < deadline) SleepUs(intervalUs);
  }
  const bool quitByItself = exited;
  if (!exited) {
    kill(child, SIGTERM);
    // A program that ignores the request to quit is stopped for good after a while.
    const int64_t hard = NowUs() + 5000000;
    while (!reap(WNOHANG)) {
      if (NowUs() > hard) {
        kill(child, SIGKILL);
        reap(0);
      }
      SleepUs(1000);
    }
  }
  XCloseDisplay(dpy);

  const long maxrssKb = usage.ru_maxrss;
  if (mode == Mode::Exit) {
    if (mapUs < 0 || !quitByItself || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "startup_watch: the program did not map a window and quit cleanly\n");
      return 1;
    }
    std::printf("%lld %lld %ld\n", (long long)mapUs, (long long)exitUs, maxrssKb);
    return 0;
  }
  if (frameUs < 0) {
    std::fprintf(stderr, "startup_watch: %s\n",
                 !window        ? "no window of the program was mapped"
                 : quitByItself ? "the program quit before its frame was seen"
                                : "the window never showed the expected pixels");
    return 1;
  }
  if (mode == Mode::Calibrate) {
    std::printf("%lld %lld %ld\n", (long long)mapUs, (long long)frameUs, maxrssKb);
    return 0;
  }
  std::printf("%lld %lld %ld %lld %lld\n", (long long)mapUs, (long long)frameUs, maxrssKb,
              (long long)polls, (long long)(polls ? pollTotalUs / polls : 0));
  return 0;
}
