/*
 * Tests ListenerList, which a subject holds so that each added listener's member function is
 * called when the subject changes. Notices are held while begin_update/end_update brackets are
 * open and sent once when the outermost one closes. A listener may add or remove listeners, itself
 * included, during a notice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/grid/listener_list.h"

namespace tavlo::grid {
namespace {

struct Subject;

struct Listener {
    virtual ~Listener() = default;
    virtual void heard(Subject& subject) = 0;
};

struct Subject {
    // Bound to this subject and to Listener::heard, so changed() calls heard with this subject on
    // each listener.
    ListenerList<Listener, Subject> listeners { *this, &Listener::heard };
    std::string log;
};

struct Logging : Listener {
    Logging(char name, std::function<void(Subject&)> also = {})
        : name(name)
        , also(std::move(also))
    { }
    void heard(Subject& subject) override
    {
        subject.log += name;
        if (also)
            also(subject);
    }
    char name;
    std::function<void(Subject&)> also;
};

TEST(ListenerListTest, BracketsHoldNoticesUntilTheOutermostEnd)
{
    Subject subject;
    Logging a('a');
    subject.listeners.add(a);
    subject.listeners.add(a);

    // An unmatched end_update must leave the next changed() to notify at once.
    subject.listeners.end_update(); // without a begin: ignored
    subject.listeners.changed();
    EXPECT_EQ(subject.log, "a") << "a listener added twice hears once";

    subject.listeners.begin_update();
    subject.listeners.begin_update();
    subject.listeners.changed();
    subject.listeners.changed();
    subject.listeners.end_update();
    EXPECT_EQ(subject.log, "a");
    subject.listeners.end_update();
    EXPECT_EQ(subject.log, "aa") << "one notice for the whole bracket";

    subject.listeners.begin_update();
    subject.listeners.end_update();
    EXPECT_EQ(subject.log, "aa") << "a bracket without changes is silent";
    // The count is back to zero after balanced brackets.
    EXPECT_EQ(subject.listeners.update_count(), 0);
}

TEST(ListenerListTest, ListenersRemovedOrAddedWhileNotifying)
{
    Subject subject;
    Logging c('c');
    Logging b('b', [&](Subject& s) { s.listeners.remove(b); });
    Logging late('l');
    Logging a('a', [&](Subject& s) {
        s.listeners.remove(c);
        s.listeners.add(late);
    });
    subject.listeners.add(a);
    subject.listeners.add(b);
    subject.listeners.add(c);

    // Listeners hear in the order they were added. a removes c before c's turn and adds late,
    // which is reached in the same pass. b removes itself, so the second pass reaches only a and
    // late.
    subject.listeners.changed();
    EXPECT_EQ(subject.log, "abl") << "c was removed before its turn; late was added in time";
    subject.log.clear();
    subject.listeners.changed();
    EXPECT_EQ(subject.log, "al");
}

} // namespace
} // namespace tavlo::grid
