// The cases every loader of a library opened when first needed must pass: one that is
// missing, or that is not the library it is taken for, is refused with a reason naming
// it, and the real one loads. `load(soname, error)` returns whether it loaded; `loaded()`
// checks the real library's functions once it has.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <class Load, class Loaded>
void ExpectLoaderCases(const char* real_soname, const char* first_function, Load load,
                       Loaded loaded) {
    struct Case {
        std::string soname;
        bool loads;
        std::string reason; // part of the error
    };
    const Case cases[] = {
        {"libskinkit-no-such-library.so.0", false, "libskinkit-no-such-library.so.0"},
        {"libm.so.6", false, std::string("libm.so.6 has no function ") + first_function},
        {real_soname, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        std::string error;
        EXPECT_EQ(c.loads, load(c.soname.c_str(), error));
        EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
        if (c.loads) loaded();
    }
}
