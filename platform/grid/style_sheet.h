#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/persistent.h"
#include "platform/grid/style.h"
#include "platform/grid/style_kind.h"

namespace tavlo::grid {

// The view's styles by kind. A style exists only once it is made (ensure());
// a missing style means "the painter's default". The sheet owns its styles;
// a Style& stays valid until that kind is removed or the sheet dies.
class StyleSheet : public base::Persistent {
public:
    StyleSheet() = default;
    StyleSheet(const StyleSheet&) = delete;
    StyleSheet& operator=(const StyleSheet&) = delete;

    std::string_view class_name() const override;

    // nullptr while the style does not exist.
    Style* style(StyleKind kind);
    const Style* style(StyleKind kind) const;
    // The style, made (with nothing set) when it does not exist yet.
    Style& ensure(StyleKind kind);
    void remove(StyleKind kind);
    void clear();

    // Copies every style of another sheet (missing ones become missing).
    void assign(const StyleSheet& other);

    // Told after every change of the sheet or of one of its styles.
    void set_on_change(std::function<void()> on_change);

private:
    void changed();
    void hook(Style& style);

    std::array<std::unique_ptr<Style>, style_kind_count> m_styles;
    std::function<void()> m_on_change;
};

} // namespace tavlo::grid
