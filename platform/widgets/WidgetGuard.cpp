#include "platform/widgets/WidgetGuard.h"

#include "platform/rtl/Exceptions.h"

#if __has_include("platform/rtl/Guarded.h")
#include "platform/rtl/Guarded.h"
#define QUORLA_WIDGETS_HAVE_GUARDED 1
#endif

#include <QDebug>
#include <exception>

namespace widgets_detail {

bool runGuarded(const std::function<void()>& fn)
{
#ifdef QUORLA_WIDGETS_HAVE_GUARDED
    bool ok = true;
    guarded([&] {
        ok = false;
        fn();
        ok = true;
    });
    return ok;
#else
    try {
        fn();
        return true;
    } catch (const AbortError&) {
    } catch (const AppError& e) {
        qWarning().noquote() << e.message();
    } catch (const std::exception& e) {
        qWarning() << e.what();
    } catch (...) {
        qWarning() << "unknown error in an event handler";
    }
    return false;
#endif
}

} // namespace widgets_detail
