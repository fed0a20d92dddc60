// Runs the tests registered through gtest_lite/gtest/gtest.h, with GoogleTest's output
// lines and its --gtest_filter (patterns with * and ?, ':' between them, '-' before the
// excluded ones). Exit status 0 when every selected test passed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace testing {
namespace internal {
namespace {

struct Entry {
    std::string name;
    Factory factory;
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

bool g_bFailed = false;
bool g_bFatal = false;

bool Matches(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    if (*pattern == '*') return Matches(pattern + 1, text) || (*text && Matches(pattern, text + 1));
    return *text && (*pattern == '?' || *pattern == *text) && Matches(pattern + 1, text + 1);
}

bool MatchesAny(const std::string& patterns, const std::string& name) {
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(':', start);
        if (end == std::string::npos) end = patterns.size();
        if (Matches(patterns.substr(start, end - start).c_str(), name.c_str())) return true;
        start = end + 1;
    }
    return false;
}

} // namespace

bool Register(const char* suite, const char* name, Factory factory) {
    Registry().push_back({std::string(suite) + "." + name, factory});
    return true;
}

void ReportFailure(const char* file, int line, const std::string& what, const std::string& message,
                   bool fatal) {
    std::printf("%s:%d: Failure\n%s\n%s%s", file, line, what.c_str(), message.c_str(),
                message.empty() ? "" : "\n");
    if (!Traces().empty()) {
        std::printf("Google Test trace:\n");
        for (auto it = Traces().rbegin(); it != Traces().rend(); ++it)
            std::printf("%s\n", it->c_str());
    }
    g_bFailed = true;
    g_bFatal = g_bFatal || fatal;
}

} // namespace internal
} // namespace testing

int main(int argc, char** argv) {
    using namespace testing::internal;
    std::string positive = "*", negative;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const std::string flag = "--gtest_filter=";
        if (arg.compare(0, flag.size(), flag) == 0) {
            std::string filter = arg.substr(flag.size());
            size_t dash = filter.find('-');
            positive = dash == 0 ? "*" : filter.substr(0, dash);
            negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
        }
    }
    std::vector<std::string> failed;
    int nRun = 0;
    for (const Entry& entry : Registry()) {
        if (!MatchesAny(positive, entry.name) ||
            (!negative.empty() && MatchesAny(negative, entry.name)))
            continue;
        std::printf("[ RUN      ] %s\n", entry.name.c_str());
        std::fflush(stdout);
        g_bFailed = g_bFatal = false;
        auto start = std::chrono::steady_clock::now();
        {
            std::unique_ptr<testing::Test> test(entry.factory());
            test->SetUp();
            if (!g_bFatal) test->TestBody();
            test->TearDown();
        }
        ++nRun;
        long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
        std::printf("%s %s (%lld ms)\n", g_bFailed ? "[  FAILED  ]" : "[       OK ]",
                    entry.name.c_str(), ms);
        std::fflush(stdout);
        if (g_bFailed) failed.push_back(entry.name);
    }
    std::printf("[==========] %d tests ran.\n[  PASSED  ] %d tests.\n", nRun,
                nRun - static_cast<int>(failed.size()));
    for (const std::string& name : failed)
        std::printf("[  FAILED  ] %s\n", name.c_str());
    return failed.empty() ? 0 : 1;
}
