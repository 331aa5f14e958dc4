#pragma once

#include <QScrollArea>
#include <vector>

class QHBoxLayout;
class QVBoxLayout;

namespace orvex {

// A form's frames in a scroll area: two columns side by side when the area is wide enough
// for both at their smallest, otherwise one column with the second column's frames below the
// first's. Whatever does not fit the area scrolls; no frame is squeezed below its minimum.
class FrameColumns : public QScrollArea {
    Q_OBJECT

  public:
    FrameColumns(const std::vector<QWidget*>& first, const std::vector<QWidget*>& second,
                 QWidget* parent = nullptr);

    [[nodiscard]] int columns() const { return columns_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The width the two columns need side by side, a vertical scroll bar included.
    [[nodiscard]] int twoColumnWidth() const;
    void arrange(int columns);

    std::vector<QWidget*> first_;
    std::vector<QWidget*> second_;
    QHBoxLayout* row_ = nullptr;
    QVBoxLayout* firstColumn_;
    QVBoxLayout* secondColumn_;
    int columns_ = 2;
};

}  // namespace orvex
