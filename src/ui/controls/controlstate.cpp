#include "ui/controls/controlstate.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>

#include <QAccessible>
#include <QPalette>
#include <QWidget>

namespace ui
{

namespace
{

    // A caption as it is read: blanks run together, the mnemonic marks gone.
    QString spoken(QString text)
    {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text.simplified();
    }

    void tellAssistiveTechnology(QWidget *widget)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

} // namespace

ControlState::ControlState(QWidget *self, engine::ControlKind kind)
    : m_self(self)
    , m_kind(kind)
{
}

ControlState::~ControlState() = default;

ControlState *ControlState::of(QObject *object)
{
    // A cross cast from one base of the control to the other; a null pointer or a plain widget
    // gives null.
    return dynamic_cast<ControlState *>(object);
}

ControlState *ControlState::find(const QWidget *root, const QString &name)
{
    if (!root)
        return nullptr;
    // The search covers all descendants but not the root itself. Widgets of the same name that are
    // no controls are passed over.
    const auto widgets = root->findChildren<QWidget *>(name);
    for (QWidget *widget : widgets) {
        if (ControlState *control = of(widget))
            return control;
    }
    return nullptr;
}

QList<ControlState *> ControlState::allIn(const QWidget *root)
{
    QList<ControlState *> controls;
    if (!root)
        return controls;
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (ControlState *control = of(widget))
            controls.append(control);
    }
    return controls;
}

namespace
{

    // The translation of `text` with its quoted names and its numbers as %1, %2, … (a read-out, a
    // figure or a file name in a message), else, for the window, with its end from a blank on as %1
    // (a name at the end of a caption, blanks and all), the same names and numbers put back as
    // written; or `text` itself when neither pattern has a translation.
    QString translatedPattern(const char *context, const QString &text)
    {
        static const QRegularExpression variable(
            QStringLiteral("\"[^\"\\n]*\"|-?\\d+(?:[.,]\\d+)*"));
        QStringList values;
        QString pattern;
        qsizetype from = 0;
        for (auto it = variable.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            values << match.captured();
            pattern += QStringView(text).mid(from, match.capturedStart() - from);
            pattern += QLatin1Char('%') + QString::number(values.size());
            from = match.capturedEnd();
        }
        pattern += QStringView(text).mid(from);
        QString shown = values.isEmpty() || values.size() > 9
            ? pattern
            : QCoreApplication::translate(context, pattern.toUtf8().constData());
        // Only the window's captions end in a name (a file's, a version's).
        if (shown == pattern && qstrcmp(context, "Window") != 0)
            return text;
        if (shown == pattern) {
            // The name may have blanks of its own ("Current file is my station"): the longest
            // caption before a blank that has a translation.
            if (text.contains(QLatin1Char('\n')) || text.endsWith(QLatin1Char(' ')))
                return text;
            qsizetype space = text.lastIndexOf(QLatin1Char(' '));
            for (;;) {
                if (space < 0)
                    return text;
                pattern = text.left(space + 1) + QStringLiteral("%1");
                shown = QCoreApplication::translate(context, pattern.toUtf8().constData());
                if (shown != pattern)
                    break;
                space = space > 0 ? text.lastIndexOf(QLatin1Char(' '), space - 1) : -1;
            }
            values = { text.mid(space + 1) };
        }
        // One pass, so that a value holding "%2" stays as it is.
        QString result;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const int index = i + 1 < shown.size() && shown.at(i) == QLatin1Char('%')
                ? shown.at(i + 1).digitValue()
                : -1;
            if (index >= 1 && index <= values.size()) {
                result += values[index - 1];
                ++i;
            } else {
                result += shown.at(i);
            }
        }
        return result;
    }

} // namespace

namespace
{

    // The program's translators in place (see translatorInstalled).
    std::atomic<int> translatorsInPlace { 0 };

} // namespace

void translatorInstalled()
{
    translatorsInPlace.fetch_add(1, std::memory_order_relaxed);
}

void translatorRemoved()
{
    translatorsInPlace.fetch_sub(1, std::memory_order_relaxed);
}

QString shownText(const QString &text, const char *context)
{
    // Without a translator every look-up gives the text back: the window in English is not
    // slowed by looking up its several hundred captions, piece by piece, for nothing.
    if (text.isEmpty() || translatorsInPlace.load(std::memory_order_relaxed) == 0)
        return text;
    QString whole = QCoreApplication::translate(context, text.toUtf8().constData());
    if (whole != text)
        return whole;
    QString pattern = translatedPattern(context, text);
    if (pattern != text || !text.contains(QLatin1Char('\n')))
        return pattern;
    // A message of several lines, each translated on its own (a system's reason among them).
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = shownText(line, context);
    return lines.join(QLatin1Char('\n'));
}

QString ControlState::name() const
{
    return m_self->objectName();
}

QString ControlState::caption() const
{
    return m_caption;
}

void ControlState::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_self->update();
    tellAssistiveTechnology(m_self);
}

bool ControlState::ownVisible() const
{
    // isHidden() tells the widget's own setting; isVisible() would also be false under a hidden
    // parent.
    return !m_self->isHidden();
}

void ControlState::setOwnVisible(bool visible)
{
    m_self->setVisible(visible);
}

bool ControlState::ownEnabled() const
{
    // Qt sets this attribute on an explicit setEnabled(false), so a control that is disabled only
    // through its parent still counts as enabled here.
    return !m_self->testAttribute(Qt::WA_ForceDisabled);
}

void ControlState::setOwnEnabled(bool enabled)
{
    m_self->setEnabled(enabled);
}

ControlColor ControlState::color() const
{
    return m_color;
}

void ControlState::setColor(ControlColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    applyColors();
    // The state text may depend on the colour, so with a state function set a new colour can mean
    // a new spoken name.
    if (m_accessibleState)
        tellAssistiveTechnology(m_self);
}

ControlColor ControlState::fontColor() const
{
    return m_fontColor;
}

void ControlState::setFontColor(ControlColor color)
{
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    applyColors();
}

QString ControlState::hint() const
{
    return m_hint;
}

QString ControlState::shownHint() const
{
    return m_self->toolTip();
}

void ControlState::setHint(const QString &hint)
{
    m_hint = hint;
    m_self->setToolTip(shownText(hint));
}

QString ControlState::accessibleName() const
{
    // A caption of signs alone ("-->") says nothing; a container's caption is
    // hidden under what it holds.
    QString own = spoken(shownCaption());
    const bool saysSomething
        = std::any_of(own.begin(), own.end(), [](QChar c) { return c.isLetterOrNumber(); });
    const bool holdsControls = std::any_of(m_self->children().begin(), m_self->children().end(),
        [](QObject *child) { return of(child) != nullptr; });
    if (!saysSomething || (holdsControls && kind() == engine::ControlKind::Panel))
        own.clear();
    QString name = m_accessibleTitle;
    if (name.isEmpty() && m_accessibleLabel)
        name = m_accessibleLabel->accessibleName();
    if (name.isEmpty())
        name = own;
    else if (!own.isEmpty() && own != name)
        name += QStringLiteral(": ") + own;
    if (m_accessibleState) {
        const QString state = m_accessibleState(*this);
        if (!state.isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + state;
    }
    return name.isEmpty() ? spoken(hint()) : name;
}

void ControlState::setAccessibleTitle(const QString &title)
{
    m_accessibleTitle = title;
    // Qt's own interfaces (buttons, bars, edit boxes, lists) read the widget's name.
    m_self->setAccessibleName(title);
}

void ControlState::setAccessibleState(std::function<QString(const ControlState &)> state)
{
    m_accessibleState = std::move(state);
}

void ControlState::bringToFront()
{
    m_self->raise();
}

void ControlState::sendToBack()
{
    m_self->lower();
}

void ControlState::setScale(double scale)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // scales.
    if (scale == m_scale || !(scale > 0.0))
        return;
    m_scale = scale;
    m_self->update();
}

int ControlState::scaled(int designPixels, int minimum) const
{
    // At scale 1.5, 4 design pixels become 6. At 0.4, a single pixel rounds to 0, and a minimum of
    // 1 keeps it from vanishing.
    return std::max(minimum, qRound(designPixels * m_scale));
}

void ControlState::applyColors()
{
    QPalette palette = m_self->palette();
    const QColor back = color().toQColor();
    const QColor text = fontColor().toQColor();
    // Without a colour group, setColor() writes to the active, inactive and disabled groups alike,
    // so these colours stay when the control is disabled.
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    m_self->setPalette(palette);
    m_self->update();
}

} // namespace ui
