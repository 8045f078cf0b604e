/*
 * Tracks how full one page's body is: start_page resets it, each placement advances y, and plan
 * picks here, next_page or split from the room left.
 */
#include "platform/report/paginator.h"

namespace tavlo::report {

void Paginator::start_page(double top, double bottom)
{
    m_top = top;
    m_bottom = bottom;
    m_y = top;
    m_fresh = true;
}

void Paginator::place_repeat(double height)
{
    m_y += height;
}

void Paginator::place(double height)
{
    m_y += height;
    m_fresh = false;
}

Paginator::Plan Paginator::plan(double height) const
{
    if (fits(height))
        return Plan::here;
    return m_fresh ? Plan::split : Plan::next_page;
}

} // namespace tavlo::report
