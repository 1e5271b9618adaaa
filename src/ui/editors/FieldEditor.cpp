/*
 * Runs one row of the edit form between the presenter and a value editor. Each create method sets
 * up an editor and passes it through place(), which connects it to the row and takes ownership.
 * What the user enters travels from the editor's report() through updateCallBack() to the
 * presenter; a value to show comes in by valueUpdated() and ends in the editor's setValue(). The
 * label and the required flag are copied when an editor is placed, so they have to be set before
 * it is created.
 */
#include "ui/editors/FieldEditor.h"

#include "base/async/Callback.h"
#include "presenters/details/ShowItemViewPresenter.h"
#include "shell/files/SystemLinks.h"
#include "ui/controls/SystemHandler.h"
#include "ui/editors/ChoicesFieldEditor.h"
#include "ui/editors/DateFieldEditor.h"
#include "ui/editors/LookupFieldEditor.h"
#include "ui/editors/TextFieldEditors.h"
#include "ui/editors/UrlFieldEditor.h"

#include <QUrl>

namespace kelvane {

FieldEditor::FieldEditor(QObject* parent)
    : QObject(parent)
{}

FieldEditor::~FieldEditor() = default;

void FieldEditor::prepareField(const KelvaneFieldPtr& field)
{
    // Stored before the presenter is called, because updateCallBack() sends _field along with each
    // value.
    _field = field;
    if (_presenter)
        _presenter->prepareField(field, *this);
}

void FieldEditor::setFieldLabel(const QString& label)
{
    // Changes the row's own label; an editor that is already placed keeps the name it was given.
    _fieldName = label;
    Q_EMIT changed();
}

void FieldEditor::valueUpdated(const QVariant& value)
{
    // Without an editor the value is dropped and not kept for later, so the editor has to be
    // created first.
    if (_editor)
        _editor->setValue(value);
}

IFieldValueEditor* FieldEditor::place(std::unique_ptr<FieldValueEditor> editor)
{
    editor->setCallBack(ownedBy(this, [this](const QVariant& value) { updateCallBack(value); }));
    editor->setFieldName(_fieldName);
    editor->setRequired(_required);
    // Destroys the editor placed before, if there was one. changed() follows the move so that
    // whoever reads the editor property then gets the new one.
    _editor = std::move(editor);
    Q_EMIT changed();
    // The caller only borrows this pointer: it is valid until the next place() or the end of the
    // row.
    return _editor.get();
}

void FieldEditor::updateCallBack(const QVariant& value)
{
    // The QPointer turns null when the presenter is deleted; an edit reported after that goes
    // nowhere.
    if (_presenter)
        _presenter->onUpdateValueRequested(_field, *this, value);
}

IFieldValueEditor* FieldEditor::createDefaultFieldEditor()
{
    return place(std::make_unique<DefaultFieldValueEditor>());
}

IFieldValueEditor* FieldEditor::createBooleanFieldEditor()
{
    return place(std::make_unique<BooleanFieldEditor>());
}

IFieldValueEditor* FieldEditor::createDateFieldEditor(bool dateOnly)
{
    auto editor = std::make_unique<DateFieldEditor>();
    editor->setDateOnly(dateOnly);
    return place(std::move(editor));
}

IFieldValueEditor* FieldEditor::createNumberFieldEditor(int decimals, bool percentage, std::optional<double> min,
                                                        std::optional<double> max)
{
    auto editor = std::make_unique<NumberFieldEditor>();
    // Assigning these fields emits no signal, so they are filled in before place() announces the
    // editor.
    editor->decimals = decimals;
    editor->min = min;
    editor->max = max;
    editor->percentage = percentage;
    return place(std::move(editor));
}

IFieldValueEditor* FieldEditor::createCurrencyFieldEditor(int decimals, std::optional<double> min,
                                                          std::optional<double> max, const QString& currencySymbol)
{
    // The number editor serves currencies as well: percentage is left at its default, and the
    // symbol reaches the formatter in displayText().
    auto editor = std::make_unique<NumberFieldEditor>();
    editor->decimals = decimals;
    editor->min = min;
    editor->max = max;
    editor->currencySymbol = currencySymbol;
    return place(std::move(editor));
}

IFieldValueEditor* FieldEditor::createSingleLineFieldEditor(int)
{
    return createDefaultFieldEditor();
}

IFieldValueEditor* FieldEditor::createMultiLineFieldEditor(int numLines, bool, const std::optional<QString>&)
{
    auto editor = std::make_unique<MultilineFieldEditor>();
    editor->setNumLines(numLines);
    return place(std::move(editor));
}

IFieldValueEditor* FieldEditor::createURLFieldEditor(bool pictureFormat)
{
    // Both flags are set before place(), whose changed() also announces them; set afterwards, the
    // buttons would need a signal of their own.
    _linkButtons = true;
    _pictureButton = pictureFormat;
    return place(std::make_unique<UrlFieldEditor>());
}

IFieldValueEditor* FieldEditor::createChoiceFieldEditor(const QStringList& choices, bool fillIn)
{
    auto editor = std::make_unique<ChoicesFieldEditor>();
    editor->setMultiChoice(false);
    editor->setOptions(choices);
    editor->setFillIn(fillIn);
    return place(std::move(editor));
}

IFieldValueEditor* FieldEditor::createMultiChoiceFieldEditor(const QStringList& choices, bool fillIn)
{
    auto editor = std::make_unique<ChoicesFieldEditor>();
    // The flag makes chosen() report a list of labels instead of one text, and lets setValue()
    // keep more than the first.
    editor->setMultiChoice(true);
    editor->setOptions(choices);
    editor->setFillIn(fillIn);
    return place(std::move(editor));
}

IFieldValueEditor* FieldEditor::createLookupFieldEditor(bool multi, LookupPresenter* presenter)
{
    auto editor = std::make_unique<LookupFieldEditor>();
    editor->setLookUpMulti(multi);
    // The picker applies its settings when it gets its presenter, so the name, flag and call-back come first.
    LookupFieldEditor& made = *editor;
    // The move empties the local pointer but leaves the editor where it is in memory, so the
    // reference taken above still holds.
    IFieldValueEditor* placed = place(std::move(editor));
    made.setPresenter(presenter);
    return placed;
}

IFieldValueEditor* FieldEditor::createPeopleAndGroupsFieldEditor(const std::optional<QString>&,
                                                                 const std::optional<QString>&, bool multi,
                                                                 LookupPresenter* presenter)
{
    auto editor = std::make_unique<PeopleAndGroupsFieldEditor>();
    editor->setLookUpMulti(multi);
    // Taken before the move for the same reason as in createLookupFieldEditor(), and the presenter
    // again comes last.
    PeopleAndGroupsFieldEditor& made = *editor;
    IFieldValueEditor* placed = place(std::move(editor));
    made.setPresenter(presenter);
    return placed;
}

void FieldEditor::openLinkTapped()
{
    // Null when there is no editor yet as well as when it is of another kind, so the tap then does
    // nothing.
    const auto* link = qobject_cast<UrlFieldEditor*>(_editor.get());
    if (!link || link->getUrl().isEmpty())
        return;
    const QUrl address(link->getUrl());
    // Has to come before open(). A refused address goes to the presenter as the text in the
    // editor, not as the parsed QUrl.
    if (!SystemLinks::mayOpenExternally(address)) {
        if (_presenter)
            _presenter->onLinkRefused(link->getUrl());
        return;
    }
    SystemHandler::open(address);
}

void FieldEditor::viewPictureTapped()
{
    const auto* link = qobject_cast<UrlFieldEditor*>(_editor.get());
    // Only the address decides: an empty title is passed on as it is, an empty address ends the
    // tap.
    if (link && !link->getUrl().isEmpty() && _presenter)
        _presenter->onViewPictureButtonClicked(link->getTitle(), link->getUrl());
}

} // namespace kelvane
