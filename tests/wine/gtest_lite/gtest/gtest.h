// The part of GoogleTest's interface that the platform tests use, small enough to build
// with MinGW for the Win32 runs under Wine (GoogleTest is not packaged for MinGW):
// TEST, TEST_F, EXPECT_/ASSERT_ EQ NE LT LE GT GE TRUE FALSE STREQ, EXPECT_STRNE,
// EXPECT_NEAR, ADD_FAILURE,
// SCOPED_TRACE, AssertionResult, streamed messages, and values printed through PrintTo,
// operator<< or as ranges.
#pragma once
#pragma GCC system_header // comparisons of the tests' own operands, as with GoogleTest

#include <cstddef>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testing {

class Test {
public:
    virtual ~Test() = default;
    virtual void SetUp() {}
    virtual void TearDown() {}
    virtual void TestBody() = 0;
};

class Message {
public:
    template <class T> Message& operator<<(const T& value) {
        m_os << value;
        return *this;
    }
    std::string str() const { return m_os.str(); }

private:
    std::ostringstream m_os;
};

// What a predicate function returns: pass or fail, with a message for the failure.
class AssertionResult {
public:
    explicit AssertionResult(bool success) : m_success(success) {}
    template <class T> AssertionResult& operator<<(const T& value) {
        std::ostringstream os;
        os << value;
        m_message += os.str();
        return *this;
    }
    explicit operator bool() const { return m_success; }
    const char* message() const { return m_message.c_str(); }

private:
    bool m_success;
    std::string m_message;
};

inline AssertionResult AssertionSuccess() {
    return AssertionResult(true);
}
inline AssertionResult AssertionFailure() {
    return AssertionResult(false);
}

namespace internal {

// The SCOPED_TRACE messages in force, innermost last; failures print them.
inline std::vector<std::string>& Traces() {
    static std::vector<std::string> traces;
    return traces;
}

class ScopedTrace {
public:
    ScopedTrace(const char* file, int line, const Message& message) {
        Traces().push_back(std::string(file) + ":" + std::to_string(line) + ": " + message.str());
    }
    ~ScopedTrace() { Traces().pop_back(); }
    ScopedTrace(const ScopedTrace&) = delete;
    ScopedTrace& operator=(const ScopedTrace&) = delete;
};

using Factory = Test* (*)();
bool Register(const char* suite, const char* name, Factory factory);
// Records a failure; a fatal one also ends the current test function (ASSERT_*).
void ReportFailure(const char* file, int line, const std::string& what, const std::string& message,
                   bool fatal);

// The value of a failed comparison, in the most readable way the type offers.
// A user's PrintTo is found by argument-dependent lookup and, being exact, beats this
// template; a PrintTo reached only through a conversion (CString from a char) does not.
struct NoPrintTo {};
template <class T> NoPrintTo PrintTo(const T&, std::ostream*);
template <class T>
struct HasPrintTo
    : std::integral_constant<bool,
                             !std::is_same<decltype(PrintTo(std::declval<const T&>(),
                                                            static_cast<std::ostream*>(nullptr))),
                                           NoPrintTo>::value> {};
template <class T, class = void> struct HasStream : std::false_type {};
template <class T>
struct HasStream<T, decltype(void(std::declval<std::ostream&>() << std::declval<const T&>()))>
    : std::true_type {};
template <class T, class = void> struct IsRange : std::false_type {};
template <class T>
struct IsRange<T,
               decltype(void(std::declval<const T&>().begin() != std::declval<const T&>().end()))>
    : std::true_type {};

template <class T> void Print(const T& value, std::ostream& os) {
    if constexpr (std::is_same<T, std::nullptr_t>::value) {
        os << "NULL";
    } else if constexpr (HasPrintTo<T>::value) {
        PrintTo(value, &os);
    } else if constexpr (std::is_same<T, std::string>::value) {
        os << '"' << value << '"';
    } else if constexpr (std::is_enum<T>::value) {
        os << static_cast<long long>(value);
    } else if constexpr (HasStream<T>::value) {
        os << value;
    } else if constexpr (IsRange<T>::value) {
        os << "{ ";
        bool first = true;
        for (const auto& item : value) {
            os << (first ? "" : ", ");
            Print(item, os);
            first = false;
        }
        os << " }";
    } else {
        os << "<" << sizeof(T) << "-byte value>";
    }
}

template <class T> std::string Printed(const T& value) {
    std::ostringstream os;
    Print(value, os);
    return os.str();
}

// Empty when the check passed, else what failed.
struct Outcome {
    bool failed = false;
    std::string what;
    explicit operator bool() const { return !failed; }
};

template <class A, class B, class Op>
Outcome Compare(const char* exprA, const char* exprB, const char* op, const A& a, const B& b,
                Op pass) {
    Outcome r;
    if (pass(a, b)) return r;
    r.failed = true;
    r.what = std::string("Expected: (") + exprA + ") " + op + " (" + exprB +
             "), actual: " + Printed(a) + " vs " + Printed(b);
    return r;
}

template <class T> Outcome Truth(const T& condition, bool expected, const char* expr) {
    Outcome r;
    const bool value = static_cast<bool>(condition);
    if (value == expected) return r;
    r.failed = true;
    r.what = std::string("Value of: ") + expr + "\n  Actual: " + (value ? "true" : "false");
    if constexpr (std::is_same<T, AssertionResult>::value) {
        if (*condition.message()) r.what += std::string(" (") + condition.message() + ")";
    }
    r.what += std::string("\nExpected: ") + (expected ? "true" : "false");
    return r;
}

inline Outcome StrEq(const char* exprA, const char* exprB, const char* a, const char* b) {
    Outcome r;
    if (a == b || (a && b && std::strcmp(a, b) == 0)) return r;
    r.failed = true;
    r.what = std::string("Expected equal strings: ") + exprA + " and " + exprB +
             ", actual: " + (a ? "\"" + std::string(a) + "\"" : "NULL") + " vs " +
             (b ? "\"" + std::string(b) + "\"" : "NULL");
    return r;
}

inline Outcome StrNe(const char* exprA, const char* exprB, const char* a, const char* b) {
    Outcome r;
    if (a != b && (!a || !b || std::strcmp(a, b) != 0)) return r;
    r.failed = true;
    r.what = std::string("Expected different strings: ") + exprA + " and " + exprB +
             ", both: " + (a ? "\"" + std::string(a) + "\"" : "NULL");
    return r;
}

inline Outcome Near(const char* exprA, const char* exprB, const char* exprError, double a, double b,
                    double error) {
    Outcome r;
    if ((a > b ? a - b : b - a) <= error) return r;
    r.failed = true;
    r.what = std::string("The difference between ") + exprA + " and " + exprB + " exceeds " +
             exprError + ": " + Printed(a) + " vs " + Printed(b);
    return r;
}

// `Reporter(...) = Message() << ...` reports once the streamed message is complete.
class Reporter {
public:
    Reporter(const char* file, int line, std::string what, bool fatal)
        : m_file(file), m_line(line), m_what(std::move(what)), m_fatal(fatal) {}
    void operator=(const Message& message) const {
        ReportFailure(m_file, m_line, m_what, message.str(), m_fatal);
    }

private:
    const char* m_file;
    int m_line;
    std::string m_what;
    bool m_fatal;
};

} // namespace internal
} // namespace testing

#define GTEST_LITE_CHECK_(outcome, fatal_return)                                                   \
    if (const ::testing::internal::Outcome gtest_lite_outcome = (outcome))                         \
        ;                                                                                          \
    else                                                                                           \
        fatal_return ::testing::internal::Reporter(__FILE__, __LINE__, gtest_lite_outcome.what,    \
                                                   sizeof(#fatal_return) > 1) =                    \
            ::testing::Message()

#define GTEST_LITE_CMP_(a, b, op, fatal_return)                                                    \
    GTEST_LITE_CHECK_(::testing::internal::Compare(                                                \
                          #a, #b, #op, a, b,                                                       \
                          [](const auto& x, const auto& y) { return static_cast<bool>(x op y); }), \
                      fatal_return)

#define EXPECT_EQ(a, b) GTEST_LITE_CMP_(a, b, ==, )
#define EXPECT_NE(a, b) GTEST_LITE_CMP_(a, b, !=, )
#define EXPECT_LT(a, b) GTEST_LITE_CMP_(a, b, <, )
#define EXPECT_LE(a, b) GTEST_LITE_CMP_(a, b, <=, )
#define EXPECT_GT(a, b) GTEST_LITE_CMP_(a, b, >, )
#define EXPECT_GE(a, b) GTEST_LITE_CMP_(a, b, >=, )
#define ASSERT_EQ(a, b) GTEST_LITE_CMP_(a, b, ==, return )
#define ASSERT_NE(a, b) GTEST_LITE_CMP_(a, b, !=, return )
#define ASSERT_LT(a, b) GTEST_LITE_CMP_(a, b, <, return )
#define ASSERT_LE(a, b) GTEST_LITE_CMP_(a, b, <=, return )
#define ASSERT_GT(a, b) GTEST_LITE_CMP_(a, b, >, return )
#define ASSERT_GE(a, b) GTEST_LITE_CMP_(a, b, >=, return )
#define EXPECT_TRUE(c) GTEST_LITE_CHECK_(::testing::internal::Truth((c), true, #c), )
#define EXPECT_FALSE(c) GTEST_LITE_CHECK_(::testing::internal::Truth((c), false, #c), )
#define ASSERT_TRUE(c) GTEST_LITE_CHECK_(::testing::internal::Truth((c), true, #c), return )
#define ASSERT_FALSE(c) GTEST_LITE_CHECK_(::testing::internal::Truth((c), false, #c), return )
#define EXPECT_STREQ(a, b) GTEST_LITE_CHECK_(::testing::internal::StrEq(#a, #b, a, b), )
#define EXPECT_STRNE(a, b) GTEST_LITE_CHECK_(::testing::internal::StrNe(#a, #b, a, b), )
#define EXPECT_NEAR(a, b, error)                                                                   \
    GTEST_LITE_CHECK_(::testing::internal::Near(#a, #b, #error, a, b, error), )
#define ASSERT_STREQ(a, b) GTEST_LITE_CHECK_(::testing::internal::StrEq(#a, #b, a, b), return )
#define GTEST_LITE_CONCAT2_(a, b) a##b
#define GTEST_LITE_CONCAT_(a, b) GTEST_LITE_CONCAT2_(a, b)
#define SCOPED_TRACE(message)                                                                      \
    const ::testing::internal::ScopedTrace GTEST_LITE_CONCAT_(gtest_lite_trace_, __LINE__)(        \
        __FILE__, __LINE__, ::testing::Message() << (message))
#define ADD_FAILURE()                                                                              \
    ::testing::internal::Reporter(__FILE__, __LINE__, "Failed", false) = ::testing::Message()

#define GTEST_LITE_TEST_(suite, name, base)                                                        \
    class suite##_##name##_Test : public base {                                                    \
    public:                                                                                        \
        void TestBody() override;                                                                  \
    };                                                                                             \
    [[maybe_unused]] static const bool suite##_##name##_registered =                               \
        ::testing::internal::Register(                                                             \
            #suite, #name, []() -> ::testing::Test* { return new suite##_##name##_Test; });        \
    void suite##_##name##_Test::TestBody()

#define TEST(suite, name) GTEST_LITE_TEST_(suite, name, ::testing::Test)
#define TEST_F(fixture, name) GTEST_LITE_TEST_(fixture, name, fixture)
