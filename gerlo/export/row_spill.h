#pragma once
// The content rows of the fixed-width layout's measuring pass, kept in an
// anonymous temporary file so that the writing pass reads them back instead
// of working every cell's text out a second time. Memory stays one buffer's
// worth whatever the number of rows; the file vanishes with the object.

#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tavlo::gerlo {

class RowSpill {
public:
    using Replay = std::function<void(bool footer, int number, std::span<const std::string> texts)>;

    // Raises std::runtime_error when no temporary file can be made.
    RowSpill();
    ~RowSpill();
    RowSpill(const RowSpill&) = delete;
    RowSpill& operator=(const RowSpill&) = delete;

    void add(bool footer, int number, std::span<const std::string> texts);
    // False once a write has failed (the rows kept are then incomplete).
    bool good() const;
    // Hands every row back in order. Raises std::runtime_error when the
    // file cannot be read back whole.
    void replay(const Replay& row);

private:
    void put(const void* data, std::size_t size);
    void get(void* data, std::size_t size);

    std::FILE* m_file = nullptr;
    std::vector<char> m_buffer;
    bool m_failed = false;
    std::size_t m_rows = 0;
};

} // namespace tavlo::gerlo
