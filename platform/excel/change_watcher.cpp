#include "platform/excel/change_watcher.h"

#include "platform/excel/access.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/util/XModifyBroadcaster.hpp>
#include <com/sun/star/util/XModifyListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>

#include <algorithm>

namespace xl
{

using namespace detail;

namespace
{

class ModifyFlag : public cppu::WeakImplHelper1<css::util::XModifyListener>
{
  public:
    explicit ModifyFlag(std::shared_ptr<BookState> book) : book_(std::move(book)) {}

    void SAL_CALL modified(const css::lang::EventObject&) override
    {
        if (book_->ownModuleEdits.load() == 0)
            changed = true;
    }
    void SAL_CALL disposing(const css::lang::EventObject&) override { changed = true; }

    std::atomic<bool> changed{false};

  private:
    std::shared_ptr<BookState> book_;
};

// The view settings as one text (the engine's view data: per sheet the panes,
// split, zoom and cursor; the active sheet), so that two states compare.
void appendViewText(const Any& value, QString& text)
{
    if (Sequence<css::beans::PropertyValue> properties; value >>= properties) {
        for (const auto& property : properties) {
            text += toQ(property.Name) + QLatin1Char('=');
            appendViewText(property.Value, text);
            text += QLatin1Char(';');
        }
        return;
    }
    Reference<css::container::XNameAccess> names(value, UNO_QUERY);
    if (names.is()) {
        auto keys = names->getElementNames();
        std::sort(keys.begin(), keys.end());
        for (const auto& key : keys) {
            text += QLatin1Char('[') + toQ(key) + QLatin1Char(']');
            appendViewText(names->getByName(key), text);
        }
        return;
    }
    Reference<css::container::XIndexAccess> items(value, UNO_QUERY);
    if (items.is()) {
        for (sal_Int32 i = 0; i < items->getCount(); ++i) {
            text += QLatin1Char('(');
            appendViewText(items->getByIndex(i), text);
            text += QLatin1Char(')');
        }
        return;
    }
    text += fromAny(value).toString();
}

QString viewText(const BookState& book)
{
    const auto controller = book.model->getCurrentController();
    if (!controller.is())
        throw ExcelError(QStringLiteral("The workbook has no view"));
    QString text;
    appendViewText(controller->getViewData(), text);
    return text;
}

} // namespace

struct ChangeWatcher::State {
    std::shared_ptr<BookState> book;
    Reference<css::util::XModifyBroadcaster> broadcaster;
    rtl::Reference<ModifyFlag> flag;
    QString view;
};

ChangeWatcher::ChangeWatcher(const Workbook& workbook)
{
    const auto& book = Access::book(workbook);
    try {
        ensureOpen(*book);
        guarded(book->app.get(), [&] {
            auto state = std::make_shared<State>();
            state->book = book;
            state->broadcaster.set(book->model, UNO_QUERY_THROW);
            state->flag = new ModifyFlag(book);
            state->broadcaster->addModifyListener(state->flag.get());
            state->view = viewText(*book);
            state_ = std::move(state);
        });
    } catch (const std::exception&) {
        state_.reset(); // answers "changed"
    }
}

ChangeWatcher::~ChangeWatcher()
{
    if (!state_ || state_->book->closed || !state_->book->app->alive())
        return;
    try {
        guarded(state_->book->app.get(),
                [&] { state_->broadcaster->removeModifyListener(state_->flag.get()); });
    } catch (const std::exception&) {
        // The workbook went meanwhile: nothing to leave.
    }
}

bool ChangeWatcher::changed() const
{
    if (!state_ || state_->flag->changed || state_->book->closed || !state_->book->app->alive())
        return true;
    try {
        return guarded(state_->book->app.get(), [&] {
            return state_->book->model->hasControllersLocked() || viewText(*state_->book) != state_->view;
        });
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace xl
