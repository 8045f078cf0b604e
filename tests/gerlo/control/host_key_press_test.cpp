/*
 * Checks host_key_press, which turns a typed character into its code page bytes and raises each
 * byte to a host callback. The callback may rewrite the byte through the reference it is handed.
 * The function returns the character the resulting bytes make, or 0 when the host swallows or
 * spoils it. Each row scripts the host's replies, then compares the bytes the host heard with the
 * character that goes on.
 */
#include "gerlo/control/host_key_press.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "tests/support/named_rows.h"

namespace tavlo::gerlo {
namespace {

// A reply of leave keeps the byte as heard; this differs from 0, which swallows the key.
constexpr int leave = -1;

struct KeyPressCase {
    const char* name;
    char32_t typed;
    // What the host answers to each event it hears: a new key, or leave.
    std::vector<int> replies;
    // Bytes in the order the host must hear them; once a lead byte is swallowed, its trail byte is
    // never raised.
    std::vector<int> heard;
    char32_t goes_on;
};

class HostKeyPressTest : public testing::TestWithParam<KeyPressCase> { };

TEST_P(HostKeyPressTest, RaisesEachCodePageByteAndHonoursTheHost)
{
    const KeyPressCase& c = GetParam();
    std::vector<int> heard;
    // The callback records each byte before answering, so heard holds what was raised, not what
    // the host put back; bytes beyond the scripted replies are left alone.
    const char32_t result = host_key_press(c.typed, [&](std::int16_t& key) {
        const std::size_t at = heard.size();
        heard.push_back(key);
        if (at < c.replies.size() && c.replies[at] != leave)
            key = static_cast<std::int16_t>(c.replies[at]);
    });
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(static_cast<std::uint32_t>(result), static_cast<std::uint32_t>(c.goes_on));
}

// 가 is B0 A1 and 나 B3 AA in code page 949.
INSTANTIATE_TEST_SUITE_P(Cases, HostKeyPressTest,
    testing::Values(KeyPressCase { "LetterUnchanged", U'a', {}, { 97 }, U'a' },
        KeyPressCase { "LetterSubstituted", U'a', { 'A' }, { 97 }, U'A' },
        KeyPressCase { "LetterSwallowed", U'a', { 0 }, { 97 }, 0 },
        KeyPressCase { "OnlyTheLowByteCounts", U'a', { 0x141 }, { 97 }, U'A' },
        KeyPressCase { "Backspace", U'\b', {}, { 8 }, U'\b' },
        KeyPressCase { "CtrlB", U'\x02', {}, { 2 }, U'\x02' },
        KeyPressCase { "HangulIsTwoBytes", U'가', {}, { 0xB0, 0xA1 }, U'가' },
        KeyPressCase { "HangulLeadByteSwallowed", U'가', { 0 }, { 0xB0 }, 0 },
        KeyPressCase { "HangulTrailByteSwallowed", U'가', { leave, 0 }, { 0xB0, 0xA1 }, 0 },
        KeyPressCase { "HangulSubstitutedByAWholeCharacter", U'가', { 0xB3, 0xAA }, { 0xB0, 0xA1 }, U'나' },
        KeyPressCase { "HalfAHangulIsNoCharacter", U'가', { 'x' }, { 0xB0, 0xA1 }, 0 },
        KeyPressCase { "TwoCharactersForOneAreNotTaken", U'가', { '?', '?' }, { 0xB0, 0xA1 }, 0 },
        KeyPressCase { "OutsideTheCodePageIsHeardAsAQuestionMark", U'\u0E01', {}, { '?' }, U'\u0E01' },
        KeyPressCase { "OutsideTheCodePageSwallowed", U'\u0E01', { 0 }, { '?' }, 0 }),
    tavlo::test::RowName());

} // namespace
} // namespace tavlo::gerlo
