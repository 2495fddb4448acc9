/*
 * Lets the user mark two points on a picture by clicking, and enter a distance and an origin for
 * them. The points are kept in picture pixels, so they stay on the same spot of the picture when
 * the pane is resized. pictureRect() gives the place and scale that painting, paneAt() and mark()
 * share, so what is drawn and what is clicked agree. A click inside the picture and a change of
 * the distance both end in updateState(), which renews the hint, the OK button and the pane.
 */
#include "ui/site/sitebackgrounddialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/site/sitetext.h"

namespace ui
{

class SiteBackgroundDialog::Pane : public QWidget
{
public:
    explicit Pane(SiteBackgroundDialog &dialog)
        : m_dialog(dialog)
    {
        setMinimumSize(400, 300);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(siteText("Background picture"));
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.drawImage(m_dialog.pictureRect(), m_dialog.m_picture);
        p.setRenderHint(QPainter::Antialiasing);
        // Stays null until a marked point has been drawn, so the joining line appears only with
        // the second point.
        const std::optional<site::PlanPosition> *previous = nullptr;
        for (const std::optional<site::PlanPosition> &point : m_dialog.m_points) {
            if (!point)
                continue;
            const QPointF at = m_dialog.paneAt(*point);
            // The wider black ring goes under the yellow one, leaving a dark edge that shows up on
            // light pictures.
            p.setPen(QPen(Qt::black, 3));
            p.drawEllipse(at, 6, 6);
            p.setPen(QPen(Qt::yellow, 1.5));
            p.drawEllipse(at, 6, 6);
            if (previous && *previous)
                p.drawLine(m_dialog.paneAt(**previous), at);
            previous = &point;
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_dialog.mark(event->position());
    }

private:
    SiteBackgroundDialog &m_dialog;
};

SiteBackgroundDialog::SiteBackgroundDialog(const QImage &picture, QWidget *parent)
    : QDialog(parent)
    , m_picture(picture)
{
    setWindowTitle(siteText("Place the background picture"));
    m_pane = new Pane(*this);
    m_hint = new QLabel;
    m_hint->setWordWrap(true);
    const auto spin = [](double low, double high, double value, const QString &name) {
        auto *s = new QDoubleSpinBox;
        // Range and decimals come before the value: a new spin box ends at 99.99 and rounds to two
        // decimals, and would cut a value set first to fit.
        s->setRange(low, high);
        s->setDecimals(3);
        s->setValue(value);
        s->setSuffix(QStringLiteral(" m"));
        s->setAccessibleName(name);
        return s;
    };
    m_distance = spin(0.0, 100000.0, 10.0, siteText("Distance between the two points"));
    m_originX = spin(-100000.0, 100000.0, 0.0, siteText("First point, x"));
    m_originY = spin(-100000.0, 100000.0, 0.0, siteText("First point, y"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected once m_buttons exists, as updateState() reaches for its OK button.
    connect(m_distance, &QDoubleSpinBox::valueChanged, this, [this] { updateState(); });

    auto *form = new QFormLayout;
    form->addRow(siteText("&Distance between the points"), m_distance);
    form->addRow(siteText("First point on the plan, &x (east)"), m_originX);
    form->addRow(siteText("First point on the plan, &y (north)"), m_originY);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addWidget(m_pane, 1);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    resize(720, 620);
    updateState();
}

QRectF SiteBackgroundDialog::pictureRect() const
{
    const QRectF area = QRectF(m_pane->rect()).adjusted(4, 4, -4, -4);
    if (m_picture.isNull() || area.isEmpty())
        return area;
    // The smaller ratio keeps the whole picture in view and in proportion: 1000 × 500 in an area
    // of 500 × 400 gives min(0.5, 0.8) = 0.5, so 500 × 250 with 75 left free above and below.
    const double scale
        = std::min(area.width() / m_picture.width(), area.height() / m_picture.height());
    const QSizeF size(m_picture.width() * scale, m_picture.height() * scale);
    return QRectF(area.center() - QPointF(size.width(), size.height()) / 2.0, size);
}

QPointF SiteBackgroundDialog::paneAt(const site::PlanPosition &picturePixel) const
{
    const QRectF r = pictureRect();
    const double scale = m_picture.isNull() ? 1.0 : r.width() / m_picture.width();
    return r.topLeft()
        + QPointF(static_cast<double>(picturePixel.xM), static_cast<double>(picturePixel.yM))
        * scale;
}

void SiteBackgroundDialog::mark(const QPointF &panePixel)
{
    const QRectF r = pictureRect();
    if (m_picture.isNull() || !r.contains(panePixel))
        return;
    const double scale = r.width() / m_picture.width();
    // The inverse of paneAt(), in picture pixels, not metres. With a 1000 × 500 picture in a 508 ×
    // 408 pane, the corner is at (4, 79), and a click at (104, 179) gives (100, 100) / 0.5 = (200,
    // 200).
    const QPointF at = (panePixel - r.topLeft()) / scale;
    const site::PlanPosition pixel { static_cast<long double>(at.x()),
        static_cast<long double>(at.y()) };
    // Either no point is marked yet or both are: the click becomes the first point and clears the
    // second.
    if (!m_points[0] || m_points[1]) {
        m_points = { pixel, std::nullopt };
    } else {
        m_points[1] = pixel;
    }
    updateState();
}

bool SiteBackgroundDialog::isComplete() const
{
    // The same spot marked twice spans no length to set against the distance, so it does not
    // count.
    return m_points[0] && m_points[1]
        && (m_points[0]->xM != m_points[1]->xM || m_points[0]->yM != m_points[1]->yM)
        && m_distance->value() > 0.0;
}

void SiteBackgroundDialog::updateState()
{
    m_hint->setText(!m_points[0]
            ? siteText("Click the first of two points whose distance you know.")
            : !m_points[1] ? siteText("Click the second point.")
                           : siteText("Type the distance between the two points on the "
                                      "ground; a click starts the points again."));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(isComplete());
    m_pane->update();
}

} // namespace ui
