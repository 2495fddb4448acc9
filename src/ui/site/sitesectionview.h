#pragma once

// The site window's side view: the quotient over the vertical plane along a bearing through a
// chosen antenna, from the ground up to above the highest antenna, shaded as the plan is with
// its contours at 1 and 0.5; the ground, a standing person's height (2 m) and the evaluation
// height marked; every antenna near the plane drawn where it stands with its beam's direction
// within the plane. Horizontal distance runs along the bearing, negative behind the antenna.

#include <cstddef>

#include <QWidget>

#include "site/siteexposure.h"

namespace ui
{

class SiteSectionView : public QWidget
{
public:
    explicit SiteSectionView(QWidget *parent = nullptr);

    // The site as it now stands; the section is worked out again when it is shown.
    void setSite(const site::Site &site);
    void setCategory(std::size_t category);
    // The antenna the section passes through (kept within the site's) and its bearing.
    void setAntenna(std::size_t antenna);
    void setBearing(double degrees);
    std::size_t antenna() const { return m_antenna; }
    double bearing() const { return m_bearingDeg; }

    // The section as last worked out (afresh if the site or the choice changed since).
    const site::SectionGrid &section();
    // The plan position and height of a point of the section: `alongM` from the antenna along
    // the bearing.
    site::Position positionAt(double alongM, double heightM) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    site::SectionRequest request() const;
    QRectF plotArea() const;
    void changed();

    site::Site m_site;
    site::SectionGrid m_section;
    bool m_stale = true;
    std::size_t m_category = 0;
    std::size_t m_antenna = 0;
    double m_bearingDeg = 0.0;
    double m_reachM = 20.0; // the section runs this far either side of the antenna
};

// The person standing on the ground the side view marks, metres.
inline constexpr double StandingPersonM = 2.0;

} // namespace ui
