#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace tavlo::test {

// Every UI test starts with no modal driver, an empty modal log and the
// default error handler, and leaves them so.
class UiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::filesystem::path golden(const std::string& name);
};

} // namespace tavlo::test
