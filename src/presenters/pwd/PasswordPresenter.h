#pragma once

#include "presenters/pwd/IPasswordView.h"

#include <QObject>

#include <functional>
#include <optional>

namespace kelvane {

class DataManager;

/// Runs the password dialog: at the first start (set a password or none), at a start with a protected store (only
/// the right password goes on) and on request (change it). It checks the entries and hands the outcome to its
/// callback; it never changes the store.
class PasswordPresenter : public QObject
{
    Q_OBJECT

public:
    static inline const QString MODE_SET = QStringLiteral("MODE_SET");
    static inline const QString MODE_ENTER = QStringLiteral("MODE_ENTER");
    static inline const QString MODE_CHANGE = QStringLiteral("MODE_CHANGE");

    /// The callback gets whether a password protects the store, and the password; none when the first start was
    /// cancelled.
    using Outcome = std::function<void(bool, const std::optional<QString>&)>;

    PasswordPresenter(QString mode, DataManager& dataManager, IPasswordView& view, Outcome callback,
                      QObject* parent = nullptr);

    void go();
    void onOkButtonClicked();
    void onCancelButtonClicked();

    const QString& mode() const { return _mode; }

private:
    void showSetPage();
    void finish(bool protect, const QString& password);

    QString _mode;
    DataManager& _dataManager;
    IPasswordView& _view;
    Outcome _callback;
    bool _helpPage = false;
};

} // namespace kelvane
