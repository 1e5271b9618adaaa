#pragma once

#include "presenters/details/IShowItemView.h"
#include "ui/navigation/ScreenView.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>

namespace kelvane {

class FieldEditor;

/// The screen of one item. Display mode: the header with the item's picture, title, description and dates, the
/// attachments summary when the list has attachments, and one read-only row per field. Edit mode: the document of a
/// library item, one field editing row per editable field, and the attachments to keep, with a row that adds one;
/// Cancel and Save take the place of Back and Edit.
class ShowItemView : public kelvane::ScreenView, public IShowItemView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the contents pane")
    /// Each row: kind ("header", "summary" or "field"), label, fieldName, fieldValue.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    Q_PROPERTY(QString description READ description NOTIFY headerChanged)
    Q_PROPERTY(QString createdDate READ createdDate NOTIFY headerChanged)
    Q_PROPERTY(QString createdBy READ createdBy NOTIFY headerChanged)
    Q_PROPERTY(QString modifiedDate READ modifiedDate NOTIFY headerChanged)
    Q_PROPERTY(QString modifiedBy READ modifiedBy NOTIFY headerChanged)
    Q_PROPERTY(QUrl image READ image NOTIFY headerChanged)
    Q_PROPERTY(bool tapToOpen READ tapToOpen NOTIFY headerChanged)
    Q_PROPERTY(bool newItemHeader READ newItemHeader NOTIFY headerChanged)
    Q_PROPERTY(bool editMode READ editMode NOTIFY barsChanged)
    /// The field editing rows, as FieldEditor objects.
    Q_PROPERTY(QVariantList editRows READ editRows NOTIFY editRowsChanged)
    /// Whether the edit form has an attachments section, and its rows: kind ("add" or "attachment") and label.
    Q_PROPERTY(bool attachmentsEditable READ attachmentsEditable NOTIFY attachmentRowsChanged)
    Q_PROPERTY(QVariantList attachmentRows READ attachmentRows NOTIFY attachmentRowsChanged)
    /// The document row of a library item: shown, with its document or as the row that adds one.
    Q_PROPERTY(bool documentShown READ documentShown NOTIFY documentChanged)
    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY documentChanged)
    Q_PROPERTY(QString documentLabel READ documentLabel NOTIFY documentChanged)

public:
    explicit ShowItemView(QObject* parent = nullptr);

    QVariantList rows() const { return _rows; }
    const QString& headerTitle() const { return _headerTitle; }
    const QString& description() const { return _description; }
    const QString& createdDate() const { return _createdDate; }
    const QString& createdBy() const { return _createdBy; }
    const QString& modifiedDate() const { return _modifiedDate; }
    const QString& modifiedBy() const { return _modifiedBy; }
    const QUrl& image() const { return _image; }
    bool tapToOpen() const { return _tapToOpen; }
    bool newItemHeader() const { return _newItemHeader; }
    bool editMode() const { return _editMode; }
    QVariantList editRows() const;
    bool attachmentsEditable() const { return _attachmentsEditable; }
    QVariantList attachmentRows() const;
    bool documentShown() const { return _documentShown; }
    bool hasDocument() const { return _hasDocument; }
    const QString& documentLabel() const { return _documentLabel; }

    /// The remove control of an attachment row or of the document row.
    Q_INVOKABLE void removeAttachment(const QString& name);
    /// A source for a new attachment or document: "localFiles" or "sdCard".
    Q_INVOKABLE void fileSourceChosen(const QString& source);

    /// A tap on a row of the read-only list, by position; section headers do nothing.
    Q_INVOKABLE void rowTapped(int position, QObject* row);
    /// A tap on the enabled header picture.
    Q_INVOKABLE void imageTapped(QObject* image);
    Q_INVOKABLE void editOptionChosen(int index);

    // IShowItemView
    void setPresenter(ShowItemViewPresenter* presenter) override { _presenter = presenter; }
    void setData(const QList<FieldsViewCellData>& rows, bool attachmentsShown, const QStringList& attachmentNames,
                 const QStringList& summary) override;
    void showLargeTextPopup(const FieldsViewCellData& row) override;
    void setHeaderTitle(const QString& text) override;
    void setDecription(const QString& text) override;
    void setCreatedDate(const QString& text) override;
    void setCreatedDateBy(const QString& text) override;
    void setModifiedDate(const QString& text) override;
    void setModifiedDateBy(const QString& text) override;
    void setImage(const QString& imageId, const QString& defaultImageId) override;
    void setTapToOpenState(bool enabled) override;
    void toogleEditModeOn(bool newItem = false) override;
    void toogleEditModeOff() override;
    void showEditOptionsPopup(const QList<DialogOption>& options) override;
    void setCheckOutStatus(bool) override {}
    void setShowEditButton(bool shown) override;
    void setTitle(const QString& title) override;
    void setBackVisibility(bool) override {}
    void setEditData(const QList<KelvaneFieldPtr>& fields, bool attachmentsEnabled,
                     const QStringList& attachmentNames) override;
    void setAttachments(const QStringList& names) override;
    void setShowSingleAttachmentButton(bool shown, bool hasDocument, const QString& label) override;

    // ScreenView
    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override { return {_editMode ? _cancel : _back}; }
    bool keepBackButton() const override { return _editMode; }
    QList<BarAction*> actionContent() const override;

Q_SIGNALS:
    void rowsChanged();
    void headerChanged();
    /// The long text of a row as the server gave it, at the row last tapped; the pop-over makes it inert.
    void largeTextRequested(const QString& html, QObject* anchor);
    void editOptionsRequested(const QVariantList& options);
    void editRowsChanged();
    void attachmentRowsChanged();
    void documentChanged();

protected:
    QString layoutFile() const override { return u"screens/ShowItemViewLayout.qml"_qs; }

private:
    ShowItemViewPresenter* _presenter = nullptr;
    QString _title;
    QVariantList _rows;
    QList<FieldsViewCellData> _fieldRows;
    /// Where the field rows begin among the rows shown.
    int _firstFieldRow = 0;
    int _summaryRow = -1;
    QString _headerTitle;
    QString _description;
    QString _createdDate;
    QString _createdBy;
    QString _modifiedDate;
    QString _modifiedBy;
    QUrl _image;
    bool _tapToOpen = true;
    bool _newItemHeader = false;
    bool _editMode = false;
    QPointer<QObject> _lastTappedRow;
    QList<DialogOption> _editOptions;
    BarAction* _back;
    BarAction* _edit;
    BarAction* _cancel;
    BarAction* _save;
    QList<FieldEditor*> _editRows;
    bool _attachmentsEditable = false;
    QStringList _attachmentNames;
    bool _documentShown = false;
    bool _hasDocument = false;
    QString _documentLabel;
};

} // namespace kelvane
