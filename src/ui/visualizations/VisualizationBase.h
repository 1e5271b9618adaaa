#pragma once

#include "base/time/Timer.h"
#include "presenters/visualizations/VisualizationPresenterBase.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kelvane {

/// What the table and the grid views share: a press held on a row for the presenter's delay opens the row item's
/// option menu, a move of more than 30 pixels counts as scrolling, and taps go to the presenter unless a menu is open
/// or the press that opened it is ending. The layout reports presses, moves, releases and taps by row.
class VisualizationBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the items screen")
    Q_PROPERTY(QUrl layoutUrl READ layoutUrl CONSTANT)
    Q_PROPERTY(bool scrollEnabled READ scrollEnabled NOTIFY popOverChanged)
    Q_PROPERTY(bool popOverOpen READ popOverOpen NOTIFY popOverChanged)

public:
    static constexpr double MAX_SCROLL_MOVEMENT = 30;

    explicit VisualizationBase(QObject* parent = nullptr);

    QUrl layoutUrl() const;
    bool scrollEnabled() const { return !_popOver; }
    bool popOverOpen() const { return _popOver; }

    /// A press on a row that may open a menu, at a point of the view.
    Q_INVOKABLE void press(int row, double x, double y);
    Q_INVOKABLE void move(double x, double y);
    /// The press ended, or the list took it over for scrolling.
    Q_INVOKABLE void release();
    /// A tap on a row: opens its item, or the next page on the paging row.
    Q_INVOKABLE void tap(int row);
    /// A tap on a row's icon: the item's document or attachments.
    Q_INVOKABLE void tapImage(int row);
    /// An entry of the open menu chosen, by its position.
    Q_INVOKABLE void optionChosen(int index);
    /// The menu went, however.
    Q_INVOKABLE void popOverClosed();

    /// The row of the last long press that opened a menu, or -1.
    int currentSelectedRow() const { return _currentSelectedRow; }

Q_SIGNALS:
    /// Opens the menu of DialogOption records at the row; `customX` is the wanted horizontal centre, or -1.
    void optionsRequested(const QVariantList& options, int row, double customX);
    /// Closes the open menu.
    void closePopOverRequested();
    void popOverChanged();

protected:
    virtual VisualizationPresenterBase* presenter() const = 0;
    /// The item of a row; null for the paging row and outside the rows.
    virtual KelvaneItemPtr itemAt(int row) const = 0;
    virtual bool isPagingRow(int row) const = 0;
    virtual QString layoutFile() const = 0;
    /// The horizontal centre wanted for the menu, or -1 for the pressed row's centre.
    virtual double customPosition() const { return -1; }
    void showOptionsPopupBase(const QList<DialogOption>& options);

private:
    void delayFired();
    void setPopOver(bool open);

    std::optional<QPointF> _startingPoint;
    Timer _currentTimeOut;
    int _pressedRow = -1;
    int _currentSelectedRow = -1;
    bool _popOver = false;
    /// The press that opened the menu has not ended yet: its release is no tap.
    bool _swallowTap = false;
    QList<DialogOption> _options;
};

} // namespace kelvane
