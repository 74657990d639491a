// Start-up of the program to its sign-in page painted, against its anchor: a bare main
// window built the same way (bench/support/StartupAnchor.cpp), in the same run.
//
// Each start is a fresh process told by QUORLA_STARTUP_PROBE (shell/program/StartupProbe.h)
// to report its stages on a pipe and to quit at its first paint: the time counts from just
// before the fork to that paint. The program signs in against the stand-in server with the
// shell's demo replies; its quorla.ini is pointed at it for the run and put back after.
// At the end the program prints the medians of interleaved rounds by stage, the ratio
// to the anchor, and what the dynamic loader did (LD_DEBUG=statistics, one start each).
//
//   bench_startup [--rounds=N] [--before=DIR] [Google Benchmark options]
// --before names the program folder of an earlier build (its quorla, libraries and
// Modules/Login.bpl), measured in the same rounds for a figure before and after.
// The windows are off-screen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace fs = std::filesystem;

namespace {

const char* const kStages[] = {"main", "application", "window", "signin", "painted"};
constexpr int kStageCount = 5;

long long nowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

std::string programDir() { return QUORLA_BENCH_PROGRAM_DIR; }

std::string anchorPath()
{
    return (fs::read_symlink("/proc/self/exe").parent_path() / "startup_anchor").string();
}

// One start: milliseconds from the fork to each stage the child reported (a stage it
// never reached stays empty), and the shared objects loaded at each.
struct Start {
    std::optional<double> ms[kStageCount];
    int objects[kStageCount] = {};
    double cpuMs = 0;   // user + system time of the process to its paint
    long faults = 0;    // and its page faults
    bool painted() const { return ms[kStageCount - 1].has_value(); }
};

// Starts `path` with the probe on a pipe (and `extraEnv`, "NAME=value" each) and reads its
// stages until it paints, ends, or 60 s pass; then waits for it to end.
Start runOnce(const std::string& path, const std::vector<std::string>& extraEnv = {})
{
    Start s;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return s;
    const long long t0 = nowNs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 3);   // dup2 clears close-on-exec
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setenv("QUORLA_STARTUP_PROBE", "3", 1);
        for (const std::string& e : extraEnv)
            ::putenv(const_cast<char*>(e.c_str()));
        ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string text;
    char buf[512];
    const long long deadline = t0 + 60'000'000'000LL;
    while (text.find("painted") == std::string::npos && nowNs() < deadline) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    ::close(fds[0]);
    // The child quits by itself once painted; one that hangs is ended.
    for (int i = 0; i < 1000; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        if (i == 999) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::istringstream lines(text);
    std::string stage;
    long long at = 0, cpuUs = 0;
    int objects = 0;
    long faults = 0;
    while (lines >> stage >> at >> objects >> cpuUs >> faults)
        for (int i = 0; i < kStageCount; ++i)
            if (stage == kStages[i]) {
                s.ms[i] = double(at - t0) / 1e6;
                s.objects[i] = objects;
                s.cpuMs = double(cpuUs) / 1e3;
                s.faults = faults;
            }
    return s;
}

// The stand-in server with the shell's demo replies, and the programs' ini files pointed at it.
struct SignInServer {
    pid_t pid = -1;
    std::string port;
    std::vector<std::pair<std::string, std::optional<std::string>>> inis;   // file, what it held

    bool start()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        const std::string program = programDir() + "/quorla-standin";
        const std::string fixtures = std::string(QUORLA_BENCH_SOURCE_DIR) + "/testing/fixtures/shell";
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], 1);
            ::execl(program.c_str(), program.c_str(), "--port", "0", fixtures.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string banner;
        char buf[256];
        while (banner.find('\n') == std::string::npos) {
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            banner.append(buf, size_t(n));
        }
        ::close(fds[0]);
        const size_t colon = banner.rfind(':');
        if (colon == std::string::npos)
            return false;
        port = banner.substr(colon + 1, banner.find('\n') - colon - 1);
        return true;
    }
    // Points the ini file of the program folder `dir` at the server until the end of the run.
    bool pointIni(const std::string& dir)
    {
        const std::string path = dir + "/quorla.ini";
        std::optional<std::string> saved;
        if (std::ifstream old(path, std::ios::binary); old) {
            std::stringstream text;
            text << old.rdbuf();
            saved = text.str();
        }
        inis.emplace_back(path, saved);
        std::ofstream ini(path, std::ios::binary | std::ios::trunc);
        ini << "[SERVER]\r\nServer=127.0.0.1\r\nTCPPort=" << port << "\r\nAutoUpdate=NO\r\n";
        return bool(ini);
    }
    ~SignInServer()
    {
        for (const auto& [path, saved] : inis) {
            if (saved) {
                std::ofstream(path, std::ios::binary | std::ios::trunc) << *saved;
            } else {
                std::error_code ec;
                fs::remove(path, ec);
            }
        }
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// --before=DIR: the program folder of an earlier build, measured in the same rounds.
std::string g_before;

void startupBenchmark(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        const Start s = runOnce(path);
        if (!s.painted()) {
            state.SkipWithError("the program did not paint its first page");
            return;
        }
        state.SetIterationTime(*s.ms[kStageCount - 1] / 1e3);
    }
}

void BM_StartBareWindow(benchmark::State& state) { startupBenchmark(state, anchorPath()); }
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_StartToSignInPage(benchmark::State& state) { startupBenchmark(state, programDir() + "/quorla"); }
BENCHMARK(BM_StartToSignInPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Medians {
    double ms[kStageCount] = {};
    double cpuMs = 0;
    double faults = 0;
    int objects[kStageCount] = {};
};

Medians mediansOf(const std::vector<Start>& starts)
{
    Medians m;
    for (int i = 0; i < kStageCount; ++i) {
        std::vector<double> v;
        for (const Start& s : starts)
            if (s.ms[i])
                v.push_back(*s.ms[i]);
        m.ms[i] = median(v);
        if (!starts.empty())
            m.objects[i] = starts.back().objects[i];
    }
    std::vector<double> cpu, faults;
    for (const Start& s : starts) {
        cpu.push_back(s.cpuMs);
        faults.push_back(double(s.faults));
    }
    m.cpuMs = median(cpu);
    m.faults = median(faults);
    return m;
}

// Cycles of the time-stamp counter per millisecond: the dynamic loader times itself in those.
double cyclesPerMs()
{
#if defined(__x86_64__) || defined(__i386__)
    const long long t0 = nowNs();
    const unsigned long long c0 = __rdtsc();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const unsigned long long c1 = __rdtsc();
    const long long t1 = nowNs();
    return double(c1 - c0) / (double(t1 - t0) / 1e6);
#else
    return 0;
#endif
}

// The loader's figures of one start, by their names in LD_DEBUG=statistics.
std::map<std::string, long long> loaderStatistics(const std::string& path)
{
    std::map<std::string, long long> out;
    char dir[] = "/tmp/bench_startup_XXXXXX";
    if (!::mkdtemp(dir))
        return out;
    const std::string prefix = std::string(dir) + "/ld";
    runOnce(path, {"LD_DEBUG=statistics", "LD_DEBUG_OUTPUT=" + prefix});
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream f(entry.path());
        std::string line;
        while (std::getline(f, line)) {
            const size_t tab = line.find('\t');
            const size_t colon = line.rfind(':');
            if (tab == std::string::npos || colon == std::string::npos || colon < tab)
                continue;
            std::string key = line.substr(tab + 1, colon - tab - 1);
            key.erase(0, key.find_first_not_of(" \t"));
            const long long value = std::atoll(line.c_str() + colon + 1);
            out[key] += value;   // a child's figures, or several dlopen rounds, add up
        }
    }
    fs::remove_all(dir);
    return out;
}

void printComparison(int rounds)
{
    struct Subject {
        std::string what, path;
        std::vector<Start> starts;
    };
    std::vector<Subject> subjects = {{"anchor: bare window", anchorPath(), {}},
                                     {"program (sign-in page)", programDir() + "/quorla", {}}};
    if (!g_before.empty())
        subjects.push_back({"program, before", g_before + "/quorla", {}});
    for (Subject& s : subjects)
        runOnce(s.path);   // its files into the page cache
    for (int r = 0; r < rounds; ++r)
        for (Subject& s : subjects)
            s.starts.push_back(runOnce(s.path));
    double load[1] = {0};
    ::getloadavg(load, 1);
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    std::printf("\nStart to first page painted, medians of %d interleaved rounds (wall clock from the fork;\n"
                "machine load %.1f; QT_QPA_PLATFORM=%s), ms at each stage [shared objects loaded], and the\n"
                "processor time (user + system) and page faults to the paint:\n",
                rounds, load[0], qpa ? qpa : "");
    std::printf("  %-24s", "");
    for (const char* stage : kStages)
        std::printf(" %13s", stage);
    std::printf(" %9s %7s\n", "cpu ms", "faults");
    std::vector<Medians> medians;
    for (const Subject& s : subjects) {
        const Medians m = mediansOf(s.starts);
        medians.push_back(m);
        std::printf("  %-24s", s.what.c_str());
        for (int i = 0; i < kStageCount; ++i) {
            if (m.ms[i] > 0)
                std::printf(" %7.1f [%3d]", m.ms[i], m.objects[i]);
            else
                std::printf(" %13s", "-");
        }
        std::printf(" %9.1f %7.0f\n", m.cpuMs, m.faults);
    }
    const Medians& b = medians[0];
    for (size_t i = 1; i < subjects.size(); ++i) {
        const Medians& p = medians[i];
        const double ratio = b.ms[kStageCount - 1] > 0 ? p.ms[kStageCount - 1] / b.ms[kStageCount - 1] : 0;
        std::printf("  %s / bare window %.2f  (goal <= 1.2); processor time to the paint %.2f\n",
                    subjects[i].what.c_str(), ratio, b.cpuMs > 0 ? p.cpuMs / b.cpuMs : 0);
    }

    const double perMs = cyclesPerMs();
    std::printf("\nDynamic loader (LD_DEBUG=statistics; at start = before main; loader ms: median of 5 starts):\n");
    std::printf("  %-24s %12s %12s %12s %12s %14s\n", "", "relocations", "relative", "loader ms", "final relocs",
                "final cached");
    for (const Subject& subject : subjects) {
        const std::string& what = subject.what;
        const std::string& path = subject.path;
        std::map<std::string, long long> st;
        std::vector<double> ms;
        for (int i = 0; i < 5; ++i) {
            st = loaderStatistics(path);
            ms.push_back(perMs > 0 ? double(st["total startup time in dynamic loader"]) / perMs : 0);
        }
        std::printf("  %-24s %12lld %12lld %12.1f %12lld %14lld\n", what.c_str(), st["number of relocations"],
                    st["number of relative relocations"], median(ms), st["final number of relocations"],
                    st["final number of relocations from cache"]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int rounds = 15;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--before=", 9) == 0)
            g_before = argv[i] + 9;
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    SignInServer server;
    if (!server.start() || !server.pointIni(programDir()) || (!g_before.empty() && !server.pointIni(g_before))) {
        std::fprintf(stderr, "The stand-in server did not start (%s/quorla-standin).\n", programDir().c_str());
        return 1;
    }
    // One start of each first, so every file the rounds read is in the page cache.
    runOnce(anchorPath());
    runOnce(programDir() + "/quorla");
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printComparison(rounds);
    return 0;
}
