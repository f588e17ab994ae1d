// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and times its first painted frame from outside, on an X display.
//
// The program is watched through the screen only: probe pixels are read back from the root
// window (XGetImage, one round trip each) every half millisecond until all of them show what
// the program's settled window shows there. A window that is mapped but not yet painted
// leaves the screen as it was (the server's black root), so this times the first frame, not
// the mapping. A round stops at the first probe that does not match yet, so that while the
// program starts the server answers one small request per round and no more.
//
//   first_frame --reference FILE [options] -- PROGRAM [ARGS...]
//       runs the program, waits for its window, lets it settle, writes the probe values and
//       the whole window area to FILE and FILE.ppm, then ends the program
//   first_frame --expect FILE [options] -- PROGRAM [ARGS...]
//       runs the program and prints, once the probes match FILE, one line:
//         pid=P first_frame_us=T cpu_first_frame_us=C diff_pixels=D
//       T: time from just before the fork until all probes equal the settled frame; C: CPU
//       time of the program (all threads) when T was seen; D: pixels of the window area that
//       still differed from the settled frame right after T (a few are the text cursor).
//       It then stays the program's parent until the program ends, and exits with its status.
//
// Options:
//   --window X,Y,W,H   the window's area on the screen (where the probes are taken relative to)
//   --probe X,Y        a probe pixel in window coordinates (repeatable)
//   --settle-ms N      reference mode: time to let the window settle (default 2000)
//   --timeout-ms N     give up after this long without a first frame (default 30000)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Point {
    int x;
    int y;
};

struct Options {
    std::string referenceFile;
    bool reference = false;
    int windowX = 263, windowY = 13, windowWidth = 874, windowHeight = 705;
    std::vector<Point> probes;
    int settleMs = 2000;
    int timeoutMs = 30000;
    char **program = nullptr;
};

[[noreturn]] void usage(const char *message)
{
    std::fprintf(stderr, "first_frame: %s\n", message);
    std::fprintf(stderr, "usage: first_frame (--reference|--expect) FILE [--window X,Y,W,H] "
                         "[--probe X,Y]... [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS]\n");
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    Options options;
    bool haveFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char * {
            if (i + 1 >= argc)
                usage(("missing value after " + arg).c_str());
            return argv[++i];
        };
        if (arg == "--reference" || arg == "--expect") {
            options.reference = arg == "--reference";
            options.referenceFile = value();
            haveFile = true;
        } else if (arg == "--window") {
            if (std::sscanf(value(), "%d,%d,%d,%d", &options.windowX, &options.windowY,
                            &options.windowWidth, &options.windowHeight) != 4)
                usage("--window wants X,Y,W,H");
        } else if (arg == "--probe") {
            Point p{};
            if (std::sscanf(value(), "%d,%d", &p.x, &p.y) != 2)
                usage("--probe wants X,Y");
            options.probes.push_back(p);
        } else if (arg == "--settle-ms") {
            options.settleMs = std::atoi(value());
        } else if (arg == "--timeout-ms") {
            options.timeoutMs = std::atoi(value());
        } else if (arg == "--") {
            if (i + 1 >= argc)
                usage("no program given");
            options.program = argv + i + 1;
            break;
        } else {
            usage(("unknown option " + arg).c_str());
        }
    }
    if (!haveFile || !options.program)
        usage("a mode and a program are needed");
    if (options.probes.empty())
        usage("at least one --probe is needed");
    return options;
}

using Clock = std::chrono::steady_clock;

long long microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

// CPU time of every thread of the process so far, in microseconds (nanosecond accounting
// from schedstat, finer than the clock ticks of /proc/PID/stat).
long long cpuMicroseconds(pid_t pid)
{
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(taskDir.c_str());
    if (!dir)
        return -1;
    long long total = 0;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(taskDir + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (stat >> ns)
            total += ns;
    }
    closedir(dir);
    return total / 1000;
}

class ScreenReader {
public:
    ScreenReader()
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display) {
            std::fprintf(stderr, "first_frame: cannot open display %s\n",
                         std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
            std::exit(2);
        }
        m_root = DefaultRootWindow(m_display);
    }
    ~ScreenReader() { XCloseDisplay(m_display); }

    unsigned long pixel(int x, int y)
    {
        XImage *image = XGetImage(m_display, m_root, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return ~0ul;
        const unsigned long value = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return value;
    }

    std::vector<unsigned long> area(int x, int y, int width, int height)
    {
        std::vector<unsigned long> pixels;
        XImage *image = XGetImage(m_display, m_root, x, y, unsigned(width), unsigned(height),
                                  AllPlanes, ZPixmap);
        if (!image)
            return pixels;
        pixels.reserve(size_t(width) * size_t(height));
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column)
                pixels.push_back(XGetPixel(image, column, row) & 0xffffff);
        }
        XDestroyImage(image);
        return pixels;
    }

private:
    Display *m_display = nullptr;
    Window m_root = 0;
};

pid_t start(char **program)
{
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("first_frame: fork");
        std::exit(2);
    }
    if (pid == 0) {
        execvp(program[0], program);
        std::fprintf(stderr, "first_frame: cannot run %s: %s\n", program[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

int waitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
        return 0; // ended by the caller, as intended
    return 1;
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void writePpm(const std::string &file, const std::vector<unsigned long> &pixels, int width,
              int height)
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (unsigned long p : pixels) {
        const char rgb[3] = {char((p >> 16) & 0xff), char((p >> 8) & 0xff), char(p & 0xff)};
        out.write(rgb, 3);
    }
}

std::vector<unsigned long> readPpm(const std::string &file, int width, int height)
{
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    std::vector<unsigned long> pixels;
    if (magic != "P6" || w != width || h != height)
        return pixels;
    for (int i = 0; i < w * h; ++i) {
        unsigned char rgb[3];
        if (!in.read(reinterpret_cast<char *>(rgb), 3))
            return {};
        pixels.push_back((unsigned long)rgb[0] << 16 | (unsigned long)rgb[1] << 8 | rgb[2]);
    }
    return pixels;
}

int runReference(const Options &options, ScreenReader &screen)
{
    std::vector<unsigned long> before;
    for (const Point &p : options.probes)
        before.push_back(screen.pixel(options.windowX + p.x, options.windowY + p.y));
    const auto started = Clock::now();
    const pid_t pid = start(options.program);
    bool changed = false;
    while (!changed && microsecondsSince(started) < options.timeoutMs * 1000ll && !exited(pid)) {
        for (size_t i = 0; i < options.probes.size() && !changed; ++i)
            changed = screen.pixel(options.windowX + options.probes[i].x,
                                   options.windowY + options.probes[i].y) != before[i];
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!changed) {
        std::fprintf(stderr, "first_frame: no window appeared under the probes\n");
        kill(pid, SIGKILL);
        waitForExit(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    std::ofstream out(options.referenceFile);
    bool stillBlack = false;
    for (const Point &p : options.probes) {
        const unsigned long value = screen.pixel(options.windowX + p.x, options.windowY + p.y);
        out << p.x << ' ' << p.y << ' ' << value << '\n';
        stillBlack = stillBlack || value == 0;
    }
    writePpm(
        options.referenceFile + ".ppm",
        screen.area(options.windowX, options.windowY, options.windowWidth, options.windowHeight),
        options.windowWidth, options.windowHeight);
    if (stillBlack)
        std::fprintf(stderr, "first_frame: warning: a probe is black in the settled frame; "
                             "choose probes the window paints\n");
    std::printf("pid=%d reference=%s\n", int(pid), options.referenceFile.c_str());
    std::fflush(stdout);
    kill(pid, SIGTERM);
    return waitForExit(pid);
}

int runExpect(const Options &options, ScreenReader &screen)
{
    std::ifstream in(options.referenceFile);
    std::vector<unsigned long> expected(options.probes.size(), ~0ul);
    int x = 0, y = 0;
    unsigned long value = 0;
    while (in >> x >> y >> value) {
        for (size_t i = 0; i < options.probes.size(); ++i) {
            if (options.probes[i].x == x && options.probes[i].y == y)
                expected[i] = value;
        }
    }
    for (unsigned long e : expected) {
        if (e == ~0ul)
            usage("the reference file lacks a probe; make it again with the same probes");
    }
    const std::vector<unsigned long> settled =
        readPpm(options.referenceFile + ".ppm", options.windowWidth, options.windowHeight);

    // True once every probe shows the settled frame; stops at the first one that does not.
    auto showsSettledFrame = [&] {
        for (size_t i = 0; i < options.probes.size(); ++i) {
            if (screen.pixel(options.windowX + options.probes[i].x,
                             options.windowY + options.probes[i].y) != expected[i])
                return false;
        }
        return true;
    };
    // A window of an earlier run that has not quite gone yet would pass for a first frame.
    for (int wait = 0; showsSettledFrame(); ++wait) {
        if (wait == 200) {
            std::fprintf(stderr, "first_frame: the screen already shows the window\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    const auto started = Clock::now();
    const pid_t pid = start(options.program);
    long long firstFrame = -1;
    while (firstFrame < 0) {
        const long long now = microsecondsSince(started);
        if (now > options.timeoutMs * 1000ll || exited(pid)) {
            std::fprintf(stderr, "first_frame: no first frame after %lld ms\n", now / 1000);
            kill(pid, SIGKILL);
            waitForExit(pid);
            return 1;
        }
        if (showsSettledFrame())
            firstFrame = microsecondsSince(started);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const long long cpu = cpuMicroseconds(pid);

    // How much of the window still differed from the settled frame just after: shows whether
    // the probes caught a whole frame or only part of one.
    long long diff = -1;
    if (!settled.empty()) {
        const std::vector<unsigned long> now = screen.area(
            options.windowX, options.windowY, options.windowWidth, options.windowHeight);
        diff = 0;
        for (size_t i = 0; i < now.size() && i < settled.size(); ++i)
            diff += now[i] != settled[i];
    }
    std::printf("pid=%d first_frame_us=%lld cpu_first_frame_us=%lld diff_pixels=%lld\n", int(pid),
                firstFrame, cpu, diff);
    std::fflush(stdout);
    return waitForExit(pid);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    ScreenReader screen;
    return options.reference ? runReference(options, screen) : runExpect(options, screen);
}
