/*
 * Keeps chosen widgets out of the tree that assistive technology walks, and reports name and
 * description changes. hide() marks the widget with one dynamic property and its parent with
 * another, and installs, once per process, a factory that builds a WithoutHiddenChildren interface
 * for each marked parent. That interface's child list skips the marked children. setName and
 * setDescription send their event only when the text really changes.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QStatusBar>
#include <QWidget>

namespace {

const char HiddenProperty[] = "zelvanoHiddenFromAccessibility";
const char HidesChildrenProperty[] = "zelvanoHidesAccessibleChildren";

// A null object counts as shown, since child->object() is checked through here.
bool isHidden(const QObject *object)
{
    return object && object->property(HiddenProperty).toBool();
}

// The role the widget has without hidden children; only the kinds of
// parent this program hides children of.
QAccessible::Role roleOf(const QWidget *widget)
{
    // A status bar or dialog keeps its own role; any other window gets Window and a plain widget
    // Client.
    if (qobject_cast<const QStatusBar *>(widget))
        return QAccessible::StatusBar;
    if (qobject_cast<const QDialog *>(widget))
        return QAccessible::Dialog;
    return widget->isWindow() ? QAccessible::Window : QAccessible::Client;
}

// A widget's interface that lists its children without the hidden ones.
class WithoutHiddenChildren : public QAccessibleWidget
{
public:
    explicit WithoutHiddenChildren(QWidget *widget)
        : QAccessibleWidget(widget, roleOf(widget))
    {
    }

    // Each override rebuilds the filtered list, so count, child and index agree at any one moment.
    int childCount() const override { return shownChildren().size(); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = shownChildren();
        // An index past the shown children gives null, not a hidden child.
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A hidden child, or one not under this widget, gives -1.
        return shownChildren().indexOf(const_cast<QAccessibleInterface *>(child));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> children;
        // The base class is called by name so that every child is seen, hidden ones included.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && !isHidden(child->object()))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface *withoutHiddenChildren(const QString &className, QObject *object)
{
    // Returning null leaves the widget to the other factories.
    auto *widget = qobject_cast<QWidget *>(object);
    // Asked once per class up the widget's hierarchy: answer at its own class.
    if (!widget || className != QLatin1String(widget->metaObject()->className())
        || !widget->property(HidesChildrenProperty).toBool())
        return nullptr;
    return new WithoutHiddenChildren(widget);
}

void notify(QWidget *widget, QAccessible::Event change)
{
    QAccessibleEvent event(widget, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace Accessibility {

void setName(QWidget *widget, const QString &name)
{
    // Unchanged text sends no event, so a screen reader does not speak it again.
    if (widget->accessibleName() == name)
        return;
    widget->setAccessibleName(name);
    notify(widget, QAccessible::NameChanged);
}

void setDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    notify(widget, QAccessible::DescriptionChanged);
}

void hide(QWidget *widget)
{
    // A function-local static runs this lambda once, so the factory is installed once, before the
    // first property is set.
    static const bool installed = [] {
        QAccessible::installFactory(withoutHiddenChildren);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(HiddenProperty, true);
    QWidget *parent = widget->parentWidget();
    // A parent already marked was handled by an earlier hide().
    if (!parent || parent->property(HidesChildrenProperty).toBool())
        return;
    parent->setProperty(HidesChildrenProperty, true);
    // An interface made for the parent before now lists every child; the
    // next one asked for leaves the hidden ones out.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(parent);
    // An interface that already filters is kept; any other is deleted by its id so Qt builds a new
    // one.
    if (made && !dynamic_cast<WithoutHiddenChildren *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace Accessibility
