#pragma once

#include <algorithm>
#include <vector>

namespace tavlo::grid {

// The listeners of one subject and its update bracket. A change notifies at
// once, or once at the end of the outermost bracket if anything changed. A
// listener removed while the list notifies is skipped from then on; one
// added meanwhile hears the next notice too. Listeners are borrowed.
template <typename Listener, typename Subject> class ListenerList {
public:
    using Notice = void (Listener::*)(Subject&);

    ListenerList(Subject& subject, Notice notice)
        : m_subject(subject)
        , m_notice(notice)
    { }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void add(Listener& listener)
    {
        if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
            m_listeners.push_back(&listener);
    }

    void remove(Listener& listener)
    {
        auto it = std::find(m_listeners.begin(), m_listeners.end(), &listener);
        if (it == m_listeners.end())
            return;
        // While notifying, only blank the slot so the loop's indexes stay valid.
        if (m_notifying > 0)
            *it = nullptr;
        else
            m_listeners.erase(it);
    }

    int update_count() const { return m_update_count; }
    void begin_update() { ++m_update_count; }
    // An end without a begin is ignored.
    void end_update()
    {
        if (m_update_count == 0)
            return;
        if (--m_update_count == 0 && m_pending) {
            m_pending = false;
            notify();
        }
    }

    void changed()
    {
        if (m_update_count > 0)
            m_pending = true;
        else
            notify();
    }

private:
    void notify()
    {
        ++m_notifying;
        struct Done {
            ListenerList& self;
            ~Done()
            {
                if (--self.m_notifying == 0)
                    std::erase(self.m_listeners, nullptr);
            }
        } done { *this };
        for (std::size_t i = 0; i < m_listeners.size(); ++i) {
            if (m_listeners[i])
                (m_listeners[i]->*m_notice)(m_subject);
        }
    }

    Subject& m_subject;
    Notice m_notice;
    std::vector<Listener*> m_listeners;
    int m_update_count = 0;
    bool m_pending = false;
    int m_notifying = 0;
};

} // namespace tavlo::grid
