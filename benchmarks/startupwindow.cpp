// Start-up of desktop programs side by side on one X server without a window manager: each
// program starts in a fresh profile of its own (scripts/in-profile), the programs take turns, and
// each start is timed from the program's exec to the map of the first top-level window that stays
// mapped, and to the first paint of that window's content (the window no longer one colour, as
// it is between its map and the program's first drawing).
// Eight seconds after the exec the resident memory of the program's processes is summed.
// Prints each program's medians and the first program's ratios to the others.
// Run: `startup_window <in-profile> <profiles folder> <rounds> [--goal <name> <time> <rss>]
// <name>=<command line>...` with DISPLAY naming the X server; a command line is split at spaces.
// A goal names a program and the largest ratios of the first program's start time and memory to
// its own that meet it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kSettleSeconds = 8.0;   // memory is read this long after the exec
constexpr double kWindowTimeoutSeconds = 30.0;
constexpr double kSteadySeconds = 0.1;   // a window counts as shown once it stays mapped this long
constexpr double kEndTimeoutSeconds = 10.0;
constexpr int kPollMs = 2;

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void SleepMs(int ms)
{
    timespec pause{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

struct Program
{
    std::string name;
    std::vector<std::string> argv;
};

struct Sample
{
    double windowSeconds = -1;  // negative: no window came
    double paintSeconds = -1;   // negative: the window was never drawn
    double rssMb = 0;
    int threads = 0;
    std::string windowName;
};

std::vector<std::string> SplitAtSpaces(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Parent and resident memory of every process, from /proc.
struct ProcessInfo
{
    int parent = 0;
    long rssKb = 0;
    int threads = 0;
};

std::map<int, ProcessInfo> ReadProcesses()
{
    std::map<int, ProcessInfo> processes;
    DIR* proc = opendir("/proc");
    if (!proc)
        return processes;
    while (dirent* entry = readdir(proc)) {
        const int pid = std::atoi(entry->d_name);
        if (pid <= 0)
            continue;
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        ProcessInfo info;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("PPid:", 0) == 0)
                info.parent = std::atoi(line.c_str() + 5);
            else if (line.rfind("VmRSS:", 0) == 0)
                info.rssKb = std::atol(line.c_str() + 6);
            else if (line.rfind("Threads:", 0) == 0)
                info.threads = std::atoi(line.c_str() + 8);
        }
        processes[pid] = info;
    }
    closedir(proc);
    return processes;
}

// The program's process and everything below it (helper processes it started).
void SumTree(int root, Sample* sample)
{
    const std::map<int, ProcessInfo> processes = ReadProcesses();
    std::vector<int> todo{root};
    while (!todo.empty()) {
        const int pid = todo.back();
        todo.pop_back();
        const auto found = processes.find(pid);
        if (found == processes.end())
            continue;
        sample->rssMb += double(found->second.rssKb) / 1024.0;
        sample->threads += found->second.threads;
        for (const auto& [child, info] : processes)
            if (info.parent == pid)
                todo.push_back(child);
    }
}

// "<exec time in ns> <pid>" as the profile's shell writes it just before it execs the program.
bool ReadStamp(const std::string& path, double* execTime, int* pid)
{
    std::ifstream stamp(path);
    long long nanoseconds = 0;
    if (!(stamp >> nanoseconds >> *pid))
        return false;
    *execTime = double(nanoseconds) / 1e9;
    return true;
}

// The title, or else the class, and the size: which window came first.
std::string DescribeWindow(Display* display, Window window)
{
    std::string text;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
        text = name;
    if (name)
        XFree(name);
    XClassHint hint{};
    if (text.empty() && XGetClassHint(display, window, &hint)) {
        text = std::string("class ") + (hint.res_class ? hint.res_class : "");
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes))
        text += " " + std::to_string(attributes.width) + "x" + std::to_string(attributes.height);
    return text;
}

// A window may go away between a look at its attributes and the grab of its content: that grab's
// error is no reason to stop.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Whether `window` shows more than one colour: its content was drawn. Looked at on a grid, which
// a painted window's text and frames do not escape.
bool Painted(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    if (!image)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool painted = false;
    for (int y = 0; y < attributes.height && !painted; y += 3) {
        for (int x = 0; x < attributes.width && !painted; x += 3)
            painted = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return painted;
}

bool Ended(pid_t child, double until)
{
    while (Now() < until) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return true;
        SleepMs(20);
    }
    return false;
}

Sample RunOnce(Display* display, const std::string& inProfile, const std::string& profile, const Program& program)
{
    Sample sample;
    const std::string stampPath = profile + ".stamp";
    std::remove(stampPath.c_str());

    // Maps of top-level windows from now on; the previous program's are all gone.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    std::vector<std::string> words{inProfile, profile, "bash", "-c",
                                   "printf '%s %s' \"$(date +%s%N)\" $$ >\"$0\"; exec \"$@\"", stampPath};
    words.insert(words.end(), program.argv.begin(), program.argv.end());
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }

    // Shown is what stays mapped a moment: a widget shown as a window of its own and hidden at
    // once is drawn by nobody.
    const double started = Now();
    double mapped = -1;
    double painted = -1;
    Window shown = 0;
    std::map<Window, double> mappedAt;
    while (mapped < 0 && Now() - started < kWindowTimeoutSeconds) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Tool tips and menus bypass the window manager; a program's window does not.
            if (event.type == MapNotify && !event.xmap.override_redirect)
                mappedAt[event.xmap.window] = Now();
            else if (event.type == UnmapNotify)
                mappedAt.erase(event.xunmap.window);
            else if (event.type == DestroyNotify)
                mappedAt.erase(event.xdestroywindow.window);
        }
        const auto first = std::min_element(mappedAt.begin(), mappedAt.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        if (first != mappedAt.end() && Now() - first->second >= kSteadySeconds) {
            mapped = first->second;
            shown = first->first;
            sample.windowName = DescribeWindow(display, first->first);
        } else {
            // The first paint may come before the window has stayed mapped long enough to count.
            if (first != mappedAt.end() && painted < 0 && Painted(display, first->first))
                painted = Now();
            SleepMs(kPollMs);
        }
    }
    // A window that stays one colour (an empty scene) is never painted: looked at until the
    // memory is read.
    if (mapped >= 0 && painted < 0) {
        const double until = started + kSettleSeconds;
        while (Now() < until && !Painted(display, shown))
            SleepMs(kPollMs);
        if (Now() < until)
            painted = Now();
    }

    double execTime = 0;
    int pid = 0;
    for (int i = 0; i < 500 && !ReadStamp(stampPath, &execTime, &pid); ++i)
        SleepMs(10);
    if (pid > 0) {
        if (mapped >= 0)
            sample.windowSeconds = mapped - execTime;
        if (painted >= 0)
            sample.paintSeconds = painted - execTime;
        while (Now() < execTime + kSettleSeconds)
            SleepMs(20);
        SumTree(pid, &sample);
        kill(pid, SIGTERM);
    }
    if (!Ended(child, Now() + kEndTimeoutSeconds)) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    XSync(display, True);
    return sample;
}

std::string Seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%9.3f s", value);
    return text;
}

std::string Ratio(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: startup_window <in-profile> <profiles folder> <rounds> <name>=<command>...\n");
        return 2;
    }
    const std::string inProfile = argv[1];
    const std::string folder = argv[2];
    const int rounds = std::max(1, std::atoi(argv[3]));
    int first = 4;
    std::string goalName;
    double goalTime = 0, goalRss = 0;
    if (argc > 7 && std::strcmp(argv[4], "--goal") == 0) {
        goalName = argv[5];
        goalTime = std::atof(argv[6]);
        goalRss = std::atof(argv[7]);
        first = 8;
    }
    std::vector<Program> programs;
    for (int i = first; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::fprintf(stderr, "startup_window: %s is not <name>=<command>\n", argv[i]);
            return 2;
        }
        programs.push_back({argument.substr(0, equals), SplitAtSpaces(argument.substr(equals + 1))});
    }
    XSetErrorHandler(IgnoreXError);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_window: no X server on DISPLAY\n");
        return 1;
    }
    mkdir(folder.c_str(), 0700);

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < programs.size(); ++i) {
            const std::string profile = folder + "/" + programs[i].name + "-" + std::to_string(round);
            const Sample sample = RunOnce(display, inProfile, profile, programs[i]);
            std::printf("round %d  %-10s  window %6.3f s  painted %6.3f s  %7.1f MB  %3d threads  \"%s\"\n",
                        round + 1, programs[i].name.c_str(), sample.windowSeconds, sample.paintSeconds, sample.rssMb,
                        sample.threads, sample.windowName.c_str());
            std::fflush(stdout);
            samples[i].push_back(sample);
        }
    }
    XCloseDisplay(display);

    std::vector<double> windowMedians, paintMedians, rssMedians;
    std::printf("\n%-10s  %-14s  %-14s  %-12s  %s\n", "program", "first window", "first paint", "RSS 8 s later",
                "threads");
    bool allShown = true;
    for (size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> windows, paints, rss, threads;
        for (const Sample& sample : samples[i]) {
            if (sample.windowSeconds < 0)
                allShown = false;
            else
                windows.push_back(sample.windowSeconds);
            if (sample.paintSeconds >= 0)
                paints.push_back(sample.paintSeconds);
            rss.push_back(sample.rssMb);
            threads.push_back(sample.threads);
        }
        windowMedians.push_back(Median(windows));
        paintMedians.push_back(Median(paints));
        rssMedians.push_back(Median(rss));
        // An empty scene stays one colour: its paint is never seen, which is no time of zero.
        const std::string paint = paints.empty() ? std::string("  never seen") : Seconds(paintMedians.back());
        std::printf("%-10s  %9.3f s     %-14s  %8.1f MB   %4.0f\n", programs[i].name.c_str(), windowMedians.back(),
                    paint.c_str(), rssMedians.back(), Median(threads));
    }
    std::printf("\n");
    for (size_t i = 1; i < programs.size(); ++i) {
        const double timeRatio = windowMedians[i] > 0 ? windowMedians[0] / windowMedians[i] : 0;
        const double rssRatio = rssMedians[i] > 0 ? rssMedians[0] / rssMedians[i] : 0;
        const double paintRatio =
            paintMedians[i] > 0 && paintMedians[0] > 0 ? paintMedians[0] / paintMedians[i] : 0;
        const std::string paint = paintRatio > 0 ? Ratio(paintRatio) : std::string("none (a paint not seen)");
        std::printf("%s / %s: first window %.2f, first paint %s, RSS %.2f\n", programs[0].name.c_str(),
                    programs[i].name.c_str(), timeRatio, paint.c_str(), rssRatio);
        if (programs[i].name == goalName) {
            std::printf("goal first window <= %.2f x %s: %s\n", goalTime, goalName.c_str(),
                        timeRatio > 0 && timeRatio <= goalTime ? "met" : "missed");
            std::printf("goal first paint <= %.2f x %s: %s\n", goalTime, goalName.c_str(),
                        paintRatio > 0 && paintRatio <= goalTime ? "met" : "missed");
            std::printf("goal RSS <= %.2f x %s: %s\n", goalRss, goalName.c_str(),
                        rssRatio > 0 && rssRatio <= goalRss ? "met" : "missed");
        }
    }
    if (!allShown)
        std::printf("some starts showed no window within %.0f s\n", kWindowTimeoutSeconds);
    return allShown ? 0 : 1;
}
