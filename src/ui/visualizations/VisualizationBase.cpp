/*
 * Turns presses, moves, releases and taps on rows into presenter calls, and tracks whether an
 * option menu is open. A press starts a timer; when it fires, delayFired() records the held row
 * and passes its item to the presenter, and showOptionsPopupBase() then opens the menu at that
 * recorded row. Two flags, _popOver and _swallowTap, keep the tap that ends a long press from also
 * opening the item.
 */
#include "ui/visualizations/VisualizationBase.h"

#include "ui/popovers/OptionRecords.h"

#include <QLineF>

namespace kelvane {

VisualizationBase::VisualizationBase(QObject* parent)
    : QObject(parent)
{}

QUrl VisualizationBase::layoutUrl() const
{
    return QUrl(u"qrc:/qt-project.org/imports/Kelvane/Ui/"_qs + layoutFile());
}

void VisualizationBase::press(int row, double x, double y)
{
    _startingPoint = QPointF(x, y);
    _pressedRow = row;
    _swallowTap = false;
    VisualizationPresenterBase* current = presenter();
    if (!current)
        return;
    _currentTimeOut.start(std::chrono::milliseconds(current->popOverDelay()), [this] { delayFired(); });
}

void VisualizationBase::move(double x, double y)
{
    // The distance is measured straight from the press point: from (100, 100), a move to (120,
    // 120) is about 28.3 and keeps the press, while one to (125, 120) is about 32 and counts as
    // scrolling.
    if (!_startingPoint || QLineF(*_startingPoint, QPointF(x, y)).length() <= MAX_SCROLL_MOVEMENT)
        return;
    if (_popOver) {
        Q_EMIT closePopOverRequested();
        setPopOver(false);
    } else {
        _currentTimeOut.stop();
    }
}

void VisualizationBase::release()
{
    _currentTimeOut.stop();
}

void VisualizationBase::delayFired()
{
    const KelvaneItemPtr item = itemAt(_pressedRow);
    VisualizationPresenterBase* current = presenter();
    if (item && current) {
        // Set before the presenter is called, since showOptionsPopupBase() does nothing while this
        // row is negative.
        _currentSelectedRow = _pressedRow;
        current->onShowEditOptionsPopOver(item);
    }
}

void VisualizationBase::showOptionsPopupBase(const QList<DialogOption>& options)
{
    if (_currentSelectedRow < 0)
        return;
    _options = options;
    const QVariantList records = optionRecords(options);
    _swallowTap = true;
    setPopOver(true);
    Q_EMIT optionsRequested(records, _currentSelectedRow, customPosition());
}

void VisualizationBase::tap(int row)
{
    if (_popOver || _swallowTap) {
        _swallowTap = false;
        return;
    }
    VisualizationPresenterBase* current = presenter();
    if (!current)
        return;
    if (isPagingRow(row))
        current->onNextItemsClicked();
    else if (const KelvaneItemPtr item = itemAt(row))
        current->onListItemSelected(item);
}

void VisualizationBase::tapImage(int row)
{
    if (_popOver || _swallowTap) {
        _swallowTap = false;
        return;
    }
    if (const KelvaneItemPtr item = itemAt(row); item && presenter())
        presenter()->onItemImageClicked(item);
}

void VisualizationBase::optionChosen(int index)
{
    // The item and a copy of the option are taken before the menu is asked to close, so handlers
    // of that signal cannot change what is passed on.
    const KelvaneItemPtr item = itemAt(_currentSelectedRow);
    VisualizationPresenterBase* current = presenter();
    const std::optional<DialogOption> option =
        index >= 0 && index < _options.size() ? std::optional(_options.at(index)) : std::nullopt;
    Q_EMIT closePopOverRequested();
    setPopOver(false);
    if (option && item && current)
        current->editPopupCallBack(*option, item);
}

void VisualizationBase::popOverClosed()
{
    setPopOver(false);
}

void VisualizationBase::setPopOver(bool open)
{
    // With this check, optionChosen() followed by popOverClosed() signals one change, not two.
    if (_popOver == open)
        return;
    _popOver = open;
    Q_EMIT popOverChanged();
}

} // namespace kelvane
