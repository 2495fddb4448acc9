#pragma once

// Placing a background picture under the site plan: the picture shown whole, two clicks on it
// mark two points, and their distance on the ground is typed in metres, with where on the plan
// the first point lies. A third click starts the two points again.

#include <array>
#include <optional>

#include <QDialog>
#include <QImage>

#include "site/site.h"

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

namespace ui
{

class SiteBackgroundDialog : public QDialog
{
public:
    SiteBackgroundDialog(const QImage &picture, QWidget *parent = nullptr);

    // The widget the picture is drawn in, and where a pixel of the picture is drawn in it.
    QWidget &picturePane() { return *m_pane; }
    QPointF paneAt(const site::PlanPosition &picturePixel) const;
    // A click on the pane at a pixel of it: the next of the two points.
    void mark(const QPointF &panePixel);

    const std::array<std::optional<site::PlanPosition>, 2> &points() const { return m_points; }
    QDoubleSpinBox &distance() { return *m_distance; }
    QDoubleSpinBox &originX() { return *m_originX; }
    QDoubleSpinBox &originY() { return *m_originY; }
    // True when both points are marked, apart, and the distance is above 0.
    bool isComplete() const;

private:
    class Pane;
    QRectF pictureRect() const;
    void updateState();

    QImage m_picture;
    QWidget *m_pane = nullptr;
    std::array<std::optional<site::PlanPosition>, 2> m_points;
    QDoubleSpinBox *m_distance = nullptr;
    QDoubleSpinBox *m_originX = nullptr;
    QDoubleSpinBox *m_originY = nullptr;
    QLabel *m_hint = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace ui
