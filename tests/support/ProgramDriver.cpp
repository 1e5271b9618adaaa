#include "support/ProgramDriver.h"

#include "demo/DemoSite.h"
#include "shell/AppController.h"
#include "support/Waiting.h"
#include "ui/windows/MainViewCommons.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

using namespace std::chrono_literals;

namespace kelvane {
namespace {

// Qt's message handler is a plain function with no context argument, so it reaches the driver's
// list through this pointer, which is set only between the constructor and the destructor.
QStringList* collected = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (collected && type != QtDebugMsg && type != QtInfoMsg)
        *collected << message;
    previousHandler(type, context, message);
}

void findAll(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    // A hidden or fully transparent item hides its children too, so the whole branch is left out.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->objectName() == name)
        found << item;
    QList<QQuickItem*> children = item->childItems();
    // Siblings are drawn by rising z, and in child order where z is equal, so the sort must be
    // stable: z values 0, 1, 0 give first, third, second. The last item found is thus the one
    // drawn last.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        findAll(child, name, found);
}

// QObject::inherits is inline, and the copy that the program links may check the types of plugin objects, which it
// cannot see; the meta-object tells the same without that check.
bool isA(const QObject* object, const char* className)
{
    // An item made from a QML component often has a generated class of its own, so the base
    // classes have to be compared as well.
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

bool onScreen(QQuickItem* item)
{
    // The centre decides, as that is where a tap lands: a control 100 wide at x = -40 has its
    // centre at 10 and counts, at x = -60 it does not.
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF scene(QPointF(0, 0), item->window()->size());
    return box.width() > 0 && box.height() > 0 && scene.contains(box.center());
}

} // namespace

ProgramDriver::ProgramDriver(DeviceDisplay display)
    : _display(display)
{
    // The handler goes in before the server is built, so that warnings from its start are
    // collected too.
    collected = &_warnings;
    previousHandler = qInstallMessageHandler(collectWarnings);
    standin::ServerOptions options;
    options.accounts = {{.login = anna, .password = annasPassword, .name = QStringLiteral("Anna Berg")}};
    _server = std::make_unique<standin::StandinServer>(options);
    standin::demo::buildDemoSite(_server->model());
    if (!_server->start())
        ADD_FAILURE() << "the stand-in server did not start";
}

ProgramDriver::~ProgramDriver()
{
    // The program ends while the server and the message handler are still in place, so warnings
    // printed during its shutdown are collected as well.
    quit();
    _server->stop();
    qInstallMessageHandler(previousHandler);
    collected = nullptr;
}

void ProgramDriver::start()
{
    _program = std::make_unique<ProgramWindow>(_display);
    _program->start();
    if (!QTest::qWaitForWindowExposed(&_program->view()))
        ADD_FAILURE() << "the window was never shown";
    drainEvents();
}

void ProgramDriver::quit()
{
    if (!_program)
        return;
    // The window goes first and its deferred deletions are delivered next, while the singletons
    // they may use still exist; only then does the scope restart.
    _program.reset();
    drainEvents();
    // The run ends with its singletons, as the program's does at exit.
    _scope.restart();
}

QString ProgramDriver::teamSiteUrl() const
{
    return _server->origin() + u"/"_qs + standin::demo::teamSitePath;
}

MainViewCommons& ProgramDriver::mainView()
{
    return _program->mainView();
}

QQuickWindow& ProgramDriver::window()
{
    return _program->view();
}

QQuickItem* ProgramDriver::find(const QString& objectName)
{
    QList<QQuickItem*> found;
    findAll(_program->view().contentItem(), objectName, found);
    // Searched from the end, so that the topmost match within the window wins.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        if (onScreen(*it))
            return *it;
    }
    return nullptr;
}

bool ProgramDriver::moving() const
{
    // Stack transitions, frame slides and title slides are animations; they run on Qt's own timer.
    bool running = false;
    // Unlike findAll, this walk also enters hidden items. It stops looking as soon as one sign of
    // movement is found.
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (running)
            return;
        const QVariant busy = item->property("busy");
        if (isA(item, "QQuickStackView") && busy.toBool())
            running = true;
        if (item->objectName() == u"modalView" && item->property("sliding").toBool())
            running = true;
        // The bottom bar's title slides into place after each navigation.
        if (item->objectName() == u"titleTransition")
            running = true;
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(_program->view().contentItem());
    return running;
}

bool ProgramDriver::unlock(const QString& password)
{
    // The chain stops at the first step that fails. Its last step needs a row for a first site, so
    // the store must already hold one.
    return waitFor(u"passwordDialog"_qs) && type(u"password1"_qs, password) && tap(u"ok"_qs)
        && waitGone(u"passwordDialog"_qs) && waitFor(u"siteRow_0"_qs);
}

// Changes the caller's list itself before saving it. A null result from the save counts as
// success; a list without a default view is refused.
bool ProgramDriver::keepInTheBackground(const KelvaneListPtr& list)
{
    if (!list || !list->defaultView())
        return false;
    list->syncData->syncMode = SyncModeEnum::Background;
    list->syncData->syncView = list->defaultView()->name;
    return mainView().controller()->dataManager().saveListSettings(list) == nullptr;
}

bool ProgramDriver::settle()
{
    // Both must hold in the same poll, since the end of a load may itself start a transition.
    return waitUntil([this] { return !mainView().loading() && !moving(); });
}

QQuickItem* ProgramDriver::waitFor(const QString& objectName)
{
    QQuickItem* item = nullptr;
    // The condition stores what it finds, so the item returned is the one seen by the last poll. A
    // screen that never settles is reported in the same way.
    if (!settle() || !waitUntil([&] { return (item = find(objectName)) != nullptr; })) {
        ADD_FAILURE() << "no control named " << objectName.toStdString() << " is shown";
        return nullptr;
    }
    return item;
}

bool ProgramDriver::waitForText(const QString& objectName, const QString& text)
{
    // A label must match as a whole: "Save" is not found in "Save all".
    if (settle() && waitUntil([&] { return texts(objectName).contains(text); }))
        return true;
    ADD_FAILURE() << objectName.toStdString() << " does not show " << text.toStdString() << ", only "
                  << texts(objectName).join(u" | "_qs).toStdString();
    return false;
}

bool ProgramDriver::waitGone(const QString& objectName)
{
    // A timeout returns false without adding a test failure, unlike waitFor.
    return settle() && waitUntil([&] { return find(objectName) == nullptr; });
}

bool ProgramDriver::tap(const QString& objectName)
{
    QQuickItem* item = waitFor(objectName);
    if (!item)
        return false;
    if (!item->isEnabled()) {
        ADD_FAILURE() << objectName.toStdString() << " is disabled";
        return false;
    }
    click(item);
    return true;
}

void ProgramDriver::click(QQuickItem* item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&_program->view(), Qt::LeftButton, {}, centre);
    drainEvents();
    // The program's alarms run on the manual clock, so the highlight ends only when that is
    // advanced. Events are drained before, so that alarms set by the click exist by then, and
    // after, to deliver what the alarms caused. Each such click therefore costs 1.1 seconds of
    // program time.
    clock().advance(1100ms);
    drainEvents();
}

bool ProgramDriver::tapText(const QString& text)
{
    // A button's own caption, or the label of a row drawn as a button.
    const std::function<bool(QQuickItem*)> shows = [&](QQuickItem* item) {
        if (item->isVisible() && isA(item, "QQuickText") && item->property("text").toString() == text)
            return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(), shows);
    };
    QQuickItem* button = nullptr;
    const auto findButton = [&] {
        // Cleared on each poll, so that no pointer from an earlier pass is left.
        button = nullptr;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() == 0)
                return;
            // Later matches replace earlier ones, so a button nested in another wins over the
            // outer one.
            if (isA(item, "QQuickAbstractButton") && (item->property("text").toString() == text || shows(item))
                && onScreen(item))
                button = item;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(_program->view().contentItem());
        return button != nullptr;
    };
    if (!settle() || !waitUntil(findButton)) {
        ADD_FAILURE() << "no button shows " << text.toStdString();
        return false;
    }
    click(button);
    return true;
}

// Leaves the clock alone and adds no failure when the control is absent; the caller has to check
// the result.
bool ProgramDriver::tapNow(const QString& objectName)
{
    QQuickItem* item = find(objectName);
    if (!item)
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(&_program->view(), Qt::LeftButton, {}, centre);
    drainEvents();
    return true;
}

void ProgramDriver::backNow()
{
    QTest::keyClick(&_program->view(), Qt::Key_Escape);
    drainEvents();
}

void ProgramDriver::rotateNow()
{
    QQuickView& view = _program->view();
    // A window of 400 by 600 becomes 600 by 400.
    view.resize(view.height(), view.width());
    drainEvents();
}

bool ProgramDriver::type(const QString& objectName, const QString& text)
{
    QQuickItem* item = waitFor(objectName);
    if (!item)
        return false;
    // Focus is given directly, without a click, so the clock does not move. Selecting everything
    // and pressing Backspace then empties the input.
    item->forceActiveFocus();
    QMetaObject::invokeMethod(item, "selectAll");
    QTest::keyClick(&_program->view(), Qt::Key_Backspace);
    // The characters travel as the events' text with an unknown key code, so no character needs a
    // key of its own.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &_program->view(), Qt::Key_unknown, character, Qt::NoModifier);
    drainEvents();
    // Reading the text back catches an input that refused or altered characters.
    return item->property("text").toString() == text;
}

void ProgramDriver::back()
{
    (void)settle();
    QTest::keyClick(&_program->view(), Qt::Key_Escape);
    drainEvents();
}

void ProgramDriver::rotate()
{
    rotateNow();
    (void)settle();
}

QImage ProgramDriver::shoot(const QString& name)
{
    (void)settle();
    // The picture is returned in any case; a file is written only when the variable names a folder
    // that exists or can be made.
    const QImage picture = _program->view().grabWindow();
    const QString folder = qEnvironmentVariable("KELVANE_UI_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(QDir(folder).filePath(name + u".png"_qs));
    return picture;
}

// An absent control gives an empty list, which lets waitForText go on polling until it appears.
QStringList ProgramDriver::texts(const QString& objectName)
{
    QStringList result;
    QQuickItem* root = find(objectName);
    if (!root)
        return result;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (isA(item, "QQuickText")) {
            const QString text = item->property("text").toString();
            if (!text.isEmpty())
                result << text;
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(root);
    return result;
}

} // namespace kelvane
