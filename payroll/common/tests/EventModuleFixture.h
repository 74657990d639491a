#pragma once
// What the tests of the payroll event modules start from: the module fixture over the
// module's library, a manual clock on 15/03/2024, an in-memory clipboard, a desktop that
// records what it opens, every right granted, and helpers to open the list and the editor
// and to read the actions' state.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <memory>

namespace evkit {

namespace fd = formdriver;
using formdriver::Reply;

class EventModuleFixture : public moduletest::ModuleFixture {
protected:
    // ALibrary: "VACATIONEVENTS.BPL"; AModule: the class names' stem, "VacationEvents".
    EventModuleFixture(const QString& ALibrary, const QString& AModule) : ModuleFixture(ALibrary), FModule(AModule) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CRG=S"));
        static const bool installed = [] {
            picklists::install();
            picklists::installDouble(QStringLiteral("TfrmSupportRequestsArch"));
            return true;
        }();
        (void)installed;
        picklists::reset();
        ClipboardService::setInstance(&clipboard);
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        picklists::reset();
        ClipboardService::setInstance(nullptr);
        DesktopService::setInstance(nullptr);
        scopedClock.reset();
        clock.reset();
    }

    QString formClass(const char* ASuffix) const { return QStringLiteral("Tfrm") + FModule + QLatin1String(ASuffix); }
    CatalogListForm* openList() { return dynamic_cast<CatalogListForm*>(open(formClass("View"))); }
    CatalogEditorForm* openEditor(int AOperacion, int ANovedadId)
    {
        return dynamic_cast<CatalogEditorForm*>(open(
            formClass("Novd"), {QStringLiteral("Operacion=%1").arg(AOperacion), QStringLiteral("NovedadId=%1").arg(ANovedadId)}));
    }
    static bool enabled(QObject* form, const QString& name)
    {
        Action* a = ModuleFixture::action(form, name);
        return a && a->isEnabled();
    }
    static void focus(CatalogListForm* list, int novedadId)
    {
        TClientDataSet* ds = list->tbDatos();
        ASSERT_TRUE(ds->Locate(QStringLiteral("NovedadId"), novedadId)) << novedadId;
        ASSERT_TRUE(list->tvDatos->focusRecNo(ds->RecNo()));
        list->updateActions();
    }
    // The texts the Accept button showed.
    QStringList aceptar(TfrmBase* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
    static void poner(CatalogEditorForm* f, const QString& field, const QVariant& value)
    {
        TClientDataSet* rec = f->tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        if (value.isValid())
            rec->FieldByName(field)->SetValue(value);
        else
            rec->FieldByName(field)->Clear();
        rec->Post();
    }
    static bool shown(CatalogEditorForm* f, const char* control)
    {
        QWidget* w = f->control(QLatin1String(control));
        return w && !w->isHidden();
    }
    // A load of the server answering with these stored and refused rows.
    void cargue(const QString& AClassMethod, const QStringList& ACols, const QList<QVariantList>& AStored,
                const QList<QVariantList>& ARefused)
    {
        StandInReply r = StandInReply::object(
            Reply().table("result", ACols, AStored).table("Errados", {"NumeroNit", "msgError"}, ARefused));
        r.askUploads = QStringList{"Archivo"};
        server.on(AClassMethod, r);
    }

    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;

private:
    QString FModule;
};

} // namespace evkit
