#pragma once
// Names parameterised tests after their cases' `name` texts.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string n;
        for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    }
};

}  // namespace testing_support
