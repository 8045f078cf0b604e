#pragma once
// The process-wide number and date format settings, in the manner of the
// classic global format variables. They are read and changed on the host's
// user-interface thread only; nothing here is locked.

#include <array>
#include <string>

namespace tavlo::base {

struct FormatSettings {
    // Separators are single bytes: callers that take them from a text use its
    // first character.
    char date_separator = '-';
    char time_separator = ':';
    char decimal_separator = '.';
    char thousand_separator = ',';

    std::string short_date_format = "yyyy-MM-dd";
    std::string long_date_format = "yyyy'년' M'월' d'일' dddd";
    // Korean Windows shows "오전 9:05:00" by default; we keep the 24-hour
    // clock, which is what every place of the system that shows a time (log
    // stamps, layout file dates, report dates) expects.
    std::string short_time_format = "hh:nn";
    std::string long_time_format = "hh:nn:ss";
    std::string time_am_string = "오전";
    std::string time_pm_string = "오후";

    std::string currency_string = "₩";
    // Positions of the symbol as the classic settings number them:
    // positive 0 "₩1", 1 "1₩", 2 "₩ 1", 3 "1 ₩"; negative 0 "(₩1)" to 15 "(1 ₩)".
    int currency_format = 0;
    int negative_currency_format = 1;
    int currency_decimals = 0;

    std::array<std::string, 12> short_month_names { "1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월",
        "9월", "10월", "11월", "12월" };
    std::array<std::string, 12> long_month_names = short_month_names;
    // Sunday first: index 0 is day of week 1.
    std::array<std::string, 7> short_day_names { "일", "월", "화", "수", "목", "금", "토" };
    std::array<std::string, 7> long_day_names { "일요일", "월요일", "화요일", "수요일", "목요일", "금요일",
        "토요일" };

    // A two-digit year is read within the hundred years that begin this many
    // years before the current year; 0 puts it in the current century.
    int two_digit_year_century_window = 50;

    // The defaults of a Korean system (the process's initial settings, and
    // those of a default-constructed object).
    static FormatSettings korean();
    // The defaults of a United States English system.
    static FormatSettings english();
};

// The process's current settings.
const FormatSettings& format_settings();
void set_format_settings(FormatSettings settings);

} // namespace tavlo::base
