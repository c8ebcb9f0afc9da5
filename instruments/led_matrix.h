/*
 * Declares the lamp-matrix widget: geometry and colour are Qt properties, the widget's size is
 * fixed by its lamps, and single lamps are switched through range-checked row and column
 * accessors.
 */
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

// A matrix of lamps. The widget sizes itself from its lamps: a 5-pixel margin all round and one
// cell of (lamp + spacing) per lamp.
class LedMatrix : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int indicatorWidth READ indicatorWidth WRITE setIndicatorWidth)
    Q_PROPERTY(int indicatorHeight READ indicatorHeight WRITE setIndicatorHeight)
    Q_PROPERTY(int spacingHorizontal READ spacingHorizontal WRITE setSpacingHorizontal)
    Q_PROPERTY(int spacingVertical READ spacingVertical WRITE setSpacingVertical)
    Q_PROPERTY(QColor indicatorActiveColor READ indicatorActiveColor WRITE setIndicatorActiveColor)

public:
    static constexpr int kOuterMargin = 5;

    explicit LedMatrix(QWidget* parent = nullptr);

    int rowCount() const { return rows_; }
    void setRowCount(int rows);
    int colCount() const { return cols_; }
    void setColCount(int cols);
    int indicatorWidth() const { return lampWidth_; }
    void setIndicatorWidth(int width);
    int indicatorHeight() const { return lampHeight_; }
    void setIndicatorHeight(int height);
    int spacingHorizontal() const { return spacingH_; }
    void setSpacingHorizontal(int spacing);
    int spacingVertical() const { return spacingV_; }
    void setSpacingVertical(int spacing);
    QColor indicatorActiveColor() const { return activeColor_; }
    void setIndicatorActiveColor(const QColor& color);

    // Both throw std::out_of_range naming the lamp and the matrix size.
    void setIndicatorActive(int row, int col, bool lit);
    bool indicatorActive(int row, int col) const;

    QSize sizeHint() const override;
    // The same as sizeHint: the matrix cannot shrink below its lamps.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Row-major flat index into lit_; throws std::out_of_range outside the grid.
    std::size_t indexOf(int row, int col) const;
    // Clears every lamp and refixes the widget's size; called by the constructor and each geometry
    // setter.
    void resizeMatrix();

    // The defaults give one row of 16 lamps, 17 x 14 pixels, 1 pixel apart.
    int rows_ = 1;
    int cols_ = 16;
    int lampWidth_ = 17;
    int lampHeight_ = 14;
    int spacingH_ = 1;
    int spacingV_ = 1;
    QColor activeColor_{Qt::red};
    // rows_ * cols_ flags, row by row; empty when either count is zero.
    std::vector<bool> lit_;
};
