// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_controls.h"

#include "widgets/controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QVariant>

namespace {

// Names of the dynamic properties that carry the marks: speakNameFirst and hideFromScreenReaders
// set them, controlFace and PanelFace::shown read them. An unmarked widget yields an invalid
// variant, which reads as false.
const char* const kSpeaksName = "vantrelSpeaksName";
const char* const kDecoration = "vantrelDecoration";

// A field whose text, however an assistive tool changes it, goes in through
// EntryField::enterText.  Qt's own interface sets the text outright: no
// textEdited, no exit, the record never hears of it.
class EntryFieldFace final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit EntryFieldFace(EntryField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // Only the value is the field's content; name, description and the rest come from the widget's
    // accessible properties through the base class.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            field()->enterText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // readOnly and editable are set from the same flag, so they never contradict each other.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The cast must name the interface before the pointer becomes void*: each base sits at its own
    // place in the object, and a plain this would hand the caller the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has one selection at most, so only index 0 can exist. Any other index, or no
        // selection, leaves both offsets at 0.
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // With a single selection to hold, adding one replaces the one that is there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface gives start and end, QLineEdit wants start and length: offsets 2 and 5
        // select 3 characters.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 to 5 of "spectrum" gives "ect". Reversed offsets give an
        // empty string, since a negative length would make mid return everything up to the end.
        return startOffset > endOffset ? QString() : field()->text().mid(startOffset, endOffset - startOffset);
    }
    // -2 is AT-SPI's "at the cursor".
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        // The base class does the search for the boundary; this override and the two after it only
        // translate the special offset first.
        return QAccessibleTextInterface::textBeforeOffset(atCursor(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCursor(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCursor(offset), boundary, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    // Measured from the cursor, which knows how far the text has scrolled.
    QRect characterRect(int offset) const override
    {
        const QString all = field()->text();
        // The offset just past the last character has no character, so it gets an empty rectangle
        // too.
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(field()->font());
        const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Cursor position plus the difference of two text widths. With characters 8 wide and the
        // cursor at x 40 after the third, offset 5 lies at 40 + 40 - 24 = 56. Scrolling moves the
        // cursor's x as well, so it needs no term of its own.
        const int x = cursor.x() + metrics.horizontalAdvance(all.left(offset))
                    - metrics.horizontalAdvance(all.left(field()->cursorPosition()));
        const QRect character(x, cursor.y(), metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
        // Accessibility rectangles are in screen coordinates; offsetAtPoint makes the opposite
        // conversion.
        return character.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls to keep its cursor in view, so visiting the end and then the start
        // shows as much of the range as fits, with the start certain to be seen. The cursor stays
        // at startIndex.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    // No formatting is reported: the run is empty and begins and ends at the offset asked for.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // text() returns a copy, so the edit is made on that and the whole result goes through
        // enterText. Deleting 1 to 3 from "589.3" enters "5.3". insertText and replaceText work
        // the same way, so each of them also ends in an exit check.
        field()->enterText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { field()->enterText(field()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        field()->enterText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because controlFace makes this face only for an object that answers to the
    // class name EntryField.
    EntryField* field() const { return static_cast<EntryField*>(widget()); }
    int atCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// A picture: AT-SPI's image, described by the widget's description.
class PictureFace final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureFace(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    // The photograph's own pixels, whatever the zoom.
    QSize imageSize() const override { return static_cast<PictureView*>(widget())->picture().size(); }
    // The face's rect() is already in screen coordinates.
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// A combo box named as other controls are, its choice its value; the list
// it opens is its one child, as in Qt's own.
class NamedComboFace final : public QAccessibleWidget {
public:
    explicit NamedComboFace(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // The item's spoken text wins where one is set; an empty one falls back to the text on
        // show.
        const QString spoken = box()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->currentText() : spoken;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        // Derived from expanded, so exactly one of the two is set.
        state.collapsed = !state.expanded;
        state.hasPopup = true;
        return state;
    }

    // The list counts as a child whether it is open or not, and child and indexOfChild agree on
    // index 0 for it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compared by the widget behind the interface, not by the interface pointer; a null child
        // gives -1.
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        // Both of the box's own actions toggle the list: it closes when visible and opens
        // otherwise. Other names go to the base class.
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
        } else if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// A panel whose children are numbered without the decorations: of three children with the middle
// one marked, a screen reader finds two, at 0 and 1. The count, the lookup and the index all go
// through shown(), which keeps their numbering consistent.
class PanelFace final : public QAccessibleWidget {
public:
    explicit PanelFace(ControlPanel* panel) : QAccessibleWidget(panel) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    // value() gives null for an index out of range.
    QAccessibleInterface* child(int index) const override { return shown().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The const is cast away only to match the list's element type; the child is compared, not
        // changed. A decoration or a stranger gives -1.
        return static_cast<int>(shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Qt's children, less the decorations.
    QList<QAccessibleInterface*> shown() const
    {
        // Built afresh on each call, so a mark set after the panel's face was made still counts.
        QList<QAccessibleInterface*> kept;
        // The base class must be named here: a bare childCount() would call the override above,
        // which calls shown() again without end.
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            // A child without an object cannot carry the mark, so it is kept.
            if (child && !(child->object() && child->object()->property(kDecoration).toBool()))
                kept << child;
        }
        return kept;
    }
};

// Class names from the most derived up, as Qt asks: while a widget is being
// destroyed it is a bare QWidget and none of these answers for it.
QAccessibleInterface* controlFace(const QString& className, QObject* object)
{
    // Null tells Qt that this factory has no face for the object, and the search goes on with
    // others.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("EntryField"))
        return new EntryFieldFace(static_cast<EntryField*>(object));
    if (className == QLatin1String("PictureView"))
        return new PictureFace(static_cast<PictureView*>(object));
    if (className == QLatin1String("ControlPanel"))
        return new PanelFace(static_cast<ControlPanel*>(object));
    // Only marked boxes get the face; the others keep Qt's own. Since Qt also tries base class
    // names, a subclass of QComboBox arrives here too.
    if (className == QLatin1String("QComboBox") && object->property(kSpeaksName).toBool())
        return new NamedComboFace(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace

void installControlAccessibility()
{
    // A static local is initialised once, so later calls from further controls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(controlFace);
        return true;
    }();
    (void)installed;
}

// The mark is read when the box's interface is created, and Qt keeps that interface for later
// queries, so call this before anything has asked for it.
void speakNameFirst(QComboBox* box)
{
    installControlAccessibility();
    box->setProperty(kSpeaksName, true);
}

void hideFromScreenReaders(QWidget* decoration)
{
    installControlAccessibility();
    decoration->setProperty(kDecoration, true);
}

ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent)
{
    installControlAccessibility();
}
