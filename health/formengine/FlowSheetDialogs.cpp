// The two dialogs of the nursing flow sheet (FlowSheetForm.h): "Captura Sabana", the
// values of every variable of the sheet for one date and hour, and "Agregar Variables",
// the catalogue of variables with the ones to add ticked. Both send every row on
// "Agregar" and hand the server's answer back under an empty name; a failed call leaves
// the dialog open with what was typed.
#include "health/formengine/FlowSheetForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using FormControls::tableText;

namespace {

// What both dialogs share: the module's data module, a grid of the rows grouped by the
// variable's group with editable cells, "Agregar" and "Cancelar".
class SheetDialog : public TfrmBase {
public:
    SheetDialog(const FlowSheetFormSpec& ASpec, QObject* AOwner, const QString& AClass, const QString& ACaption)
        : TfrmBase(AOwner), FSheet(ASpec)
    {
        setObjectName(AClass.mid(1));
        setFormClassName(AClass);
        setCaption(ACaption);
        auto* v = new QVBoxLayout(this);
        pnHeader = new QWidget(this);
        header = new QHBoxLayout(pnHeader);
        header->setContentsMargins(0, 0, 0, 0);
        v->addWidget(pnHeader);
        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        v->addWidget(tvDatos, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Agregar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        resize(560, 600);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        TClientDataSet* rows = table(QStringLiteral("tbDetalle"));
        if (rows->Active() && rows->State() != dsBrowse)
            rows->Post();
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        TClientDataSet* answer = table(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, saveMethod(), QStringLiteral("THospital"));
            addSaveParams(call.client());
            call->AddParam(QStringLiteral("Variables"), rows);
            call->getDataSet(answer);
        }
        Results().clear();
        AddResultParam(QString(), answer);
        // Stored: an opener that fails to take it never holds it open to be sent again.
        CloseSaved(mrOk);
    }

    ClinicalDataModule* dmLocal = nullptr;
    int FIngresoId = 0;
    GridView* tvDatos = nullptr;
    TDataSource* dsDetalle = nullptr;
    QWidget* pnHeader = nullptr;
    QHBoxLayout* header = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    virtual QString saveMethod() const = 0;
    virtual void addSaveParams(TTCPClient& ACall) { ACall.AddParam(QStringLiteral("IngresoId"), FIngresoId); }

    TClientDataSet* table(const QString& AName) const { return dmLocal->dataset(AName); }

    // The module's data module and the grid's common set-up: cells editable, typing does
    // not open the filter row, group rows 25 pixels high, grouped by the group's name.
    void openCommon(StringList& AParams)
    {
        dmLocal = FSheet.dataModule(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        FIngresoId = AParams.values(QStringLiteral("IngresoId")).trimmed().toInt();
        setGridParams(tvDatos);
        tvDatos->OnKeyPress = [](QKeyEvent*) {};
        tvDatos->setGroupRowHeight(25);
        GridColumn* grupo = tvDatos->addColumn(QStringLiteral("tvDatosNombreGrp"), QStringLiteral("NombreGrp"), QStringLiteral("Grupo"));
        grupo->setVisible(false);
        grupo->setGroupIndex(0);
        GridColumn* nombre = tvDatos->addColumn(QStringLiteral("tvDatosNombreVar"), QStringLiteral("NombreVar"),
                                                QStringLiteral("Indicador / Concepto"), 300);
        nombre->Options.Editing = false;
    }
    void bindRows()
    {
        dsDetalle->SetDataSet(table(QStringLiteral("tbDetalle")));
        tvDatos->setDataSource(dsDetalle);
        tvDatos->refresh();
    }

    const FlowSheetFormSpec& FSheet;
};

// ---------------------------------------------------------------- capture

class FlowSheetCapture : public SheetDialog {
public:
    FlowSheetCapture(const FlowSheetFormSpec& ASpec, QObject* AOwner)
        : SheetDialog(ASpec, AOwner, tableText(ASpec.captureClass), QStringLiteral("Captura Sabana"))
    {
        header->addWidget(new QLabel(QStringLiteral("Fecha Lectura :"), pnHeader));
        edFechaLct = new DateEdit(pnHeader, QStringLiteral("edFechaLct"));
        edFechaLct->setSpecialValueText(QString());
        header->addWidget(edFechaLct);
        header->addWidget(new QLabel(QStringLiteral("Hora Lectura :"), pnHeader));
        edHoraLct = new ImageComboBox(pnHeader, QStringLiteral("edHoraLct"));
        for (int h = ASpec.firstHour; h < ASpec.firstHour + 24; ++h)
            edHoraLct->Items().Add(QString::number(h), QString::number(h));
        header->addWidget(edHoraLct);
        header->addStretch(1);
    }

    void doCreateForm(StringList& AParams) override
    {
        openCommon(AParams);
        GridColumn* valor = tvDatos->addColumn(QStringLiteral("tvDatosValor"), QStringLiteral("Valor"), QStringLiteral("Valor"), 100);
        valor->Options.Editing = true;
        valor->DisplayFormat = QStringLiteral("#,##0.00");
        TClientDataSet* fld = dmLocal->addDataSet({.name = QStringLiteral("tbVariableFld"),
                                                   .fields = {{QStringLiteral("Valor"), ftCurrency}}});
        TClientDataSet* rows = table(QStringLiteral("tbDetalle"));
        TClientDataSet* ingreso = table(QStringLiteral("tbIngreso"));
        TClientDataSet* trabajo = table(QStringLiteral("tbTrabajo"));
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getVariablesDataSabana"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->getDataSet(rows, fld);
            call->getDataSet(ingreso, table(QStringLiteral("tbIngresoFld")), QStringLiteral("Ingreso"), false, true);
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
        }
        QDateTime sys;
        if (trabajo->Active() && !trabajo->IsEmpty())
            if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
                sys = f->AsDateTime();
        if (!sys.isValid())
            sys = Clock::instance().now();
        dmLocal->FFechaSys = sys;
        // Today, and the item at the hour before the current one (the last at midnight's
        // hour): the hour before on a list from 0, the current hour on one from 1.
        FLoading = true;
        edFechaLct->setDate(naive::dateTime(sys.date()));
        edHoraLct->setItemIndex(sys.time().hour() == 0 ? 23 : sys.time().hour() - 1);
        FShownFecha = edFechaLct->Date();
        FShownHora = edHoraLct->ItemIndex();
        // From the entry to today, or to the discharge.
        QDate latest = sys.date();
        if (TField* sal = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaSal")) : nullptr;
            sal && !sal->IsNull() && sal->AsFloat() > 0)
            latest = sal->AsDateTime().date();
        if (TField* ent = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr; ent && !ent->IsNull())
            edFechaLct->setMinimumDate(ent->AsDateTime().date());
        edFechaLct->setMaximumDate(latest);
        FLoading = false;
        if (FSheet.captureSorted && rows->Active())
            rows->SetIndexFieldNames(QStringLiteral("GrupoVarId;OrdenId"));
        bindRows();
        if (FSheet.captureShowsRecorded) {
            edFechaLct->OnChange = [this] { recorded(); };
            edHoraLct->OnChange = [this] { recorded(); };
            // The hour the dialog opens on may hold readings already: they are shown, or
            // the save would send that hour back without them.
            recorded();
        }
    }

    // The values already recorded for the date and hour chosen: every row's Valor is
    // cleared, then takes that hour's reading of its variable when it is not 0. Values
    // typed since the last reading and not saved go only when the user says so; kept,
    // the boxes go back to the date and hour those values are of.
    void recorded()
    {
        if (FLoading || edHoraLct->currentText().isEmpty())
            return;
        const QString hora = edHoraLct->currentText();
        TClientDataSet* rows = table(QStringLiteral("tbDetalle"));
        TClientDataSet* leidas = table(QStringLiteral("tbNovedad"));
        if (rows->Active() && rows->State() != dsBrowse)
            rows->Post();
        if (FShownValores && shownValues() != *FShownValores
            && MessageDlg(QStringLiteral("Los valores digitados no se han guardado y se perderán al cambiar la fecha o la "
                                         "hora de lectura. ¿Desea continuar?"),
                          mtConfirmation, mbYesNo, mbNo)
                   != mrYes) {
            FLoading = true;
            auto done = FormHelpers::ScopeExit([this] { FLoading = false; });
            edFechaLct->setDate(FShownFecha);
            edHoraLct->setItemIndex(FShownHora);
            return;
        }
        auto close = FormHelpers::ScopeExit([this] {
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
            tvDatos->refresh();
        });
        try {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getLecturaSabana"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("FechaLct"), edFechaLct->Date());
            call->AddParam(QStringLiteral("HoraLct"), hora);
            // An hour whose reply brings no readings has none: the values of the hour
            // chosen before are neither shown nor sent again as this one's.
            takeReplyTable(call.client(), leidas);
        } catch (...) {
            // Nor when its readings cannot be read: the boxes go back to the date and
            // hour the values shown are of.
            FLoading = true;
            auto done = FormHelpers::ScopeExit([this] { FLoading = false; });
            edFechaLct->setDate(FShownFecha);
            edHoraLct->setItemIndex(FShownHora);
            throw;
        }
        FShownFecha = edFechaLct->Date();
        FShownHora = edHoraLct->ItemIndex();
        if (!rows->Active())
            return;
        const QString field = QStringLiteral("DatoHor") + hora;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            TField* valor = rows->FieldByName(QStringLiteral("Valor"));
            valor->Clear();
            if (leidas->Active() && leidas->FindField(field)
                && leidas->Locate(QStringLiteral("VariableId"), rows->FieldByName(QStringLiteral("VariableId"))->Value())) {
                TField* leida = leidas->FieldByName(field);
                if (!leida->IsNull() && leida->AsCurrency() != Currency())
                    valor->SetAsCurrency(leida->AsCurrency());
            }
            rows->Post();
        }
        rows->First();
        FShownValores = shownValues();
    }

    DateEdit* edFechaLct = nullptr;
    ImageComboBox* edHoraLct = nullptr;

protected:
    QString saveMethod() const override { return QStringLiteral("ActualizarDatosSabana"); }
    void addSaveParams(TTCPClient& ACall) override
    {
        SheetDialog::addSaveParams(ACall);
        ACall.AddParam(QStringLiteral("FechaLct"), edFechaLct->Date());
        ACall.AddParam(QStringLiteral("HoraLct"), edHoraLct->currentText());
    }

private:
    // Each row's Valor as text, by its variable.
    QHash<QString, QString> shownValues() const
    {
        QHash<QString, QString> out;
        TClientDataSet* rows = table(QStringLiteral("tbDetalle"));
        if (!rows->Active())
            return out;
        const int keep = rows->RecNo();
        for (rows->First(); !rows->Eof(); rows->Next())
            out.insert(rows->FieldByName(QStringLiteral("VariableId"))->AsString(),
                       rows->FieldByName(QStringLiteral("Valor"))->AsString());
        if (keep > 0)
            rows->SetRecNo(keep);
        return out;
    }

    bool FLoading = false;
    // The date and hour whose readings the values show, and the values as they were read.
    QDateTime FShownFecha;
    int FShownHora = -1;
    std::optional<QHash<QString, QString>> FShownValores;
};

// ---------------------------------------------------------------- picker

class FlowSheetPicker : public SheetDialog {
public:
    FlowSheetPicker(const FlowSheetFormSpec& ASpec, QObject* AOwner)
        : SheetDialog(ASpec, AOwner, tableText(ASpec.pickerClass), QStringLiteral("Agregar Variables"))
    {
        pnHeader->hide();
    }

    void doCreateForm(StringList& AParams) override
    {
        openCommon(AParams);
        GridColumn* selected = tvDatos->addColumn(QStringLiteral("tvDatosSelected"), QStringLiteral("Selected"), QString(), 45);
        selected->Kind = GridCellKind::Check;
        selected->ValueChecked = QStringLiteral("S");
        selected->ValueUnchecked = QStringLiteral("N");
        selected->Options.Editing = true;
        selected->Alignment = Qt::AlignHCenter;
        TClientDataSet* fld = dmLocal->addDataSet({.name = QStringLiteral("tbVariableFld"),
                                                   .fields = {{QStringLiteral("Selected"), ftString, 1}}});
        TClientDataSet* rows = table(QStringLiteral("tbDetalle"));
        {
        auto close = FormHelpers::ScopeExit([this, rows] {
            rows->BeforePost = nullptr;
            if (rows->Active())
                rows->SetIndexFieldNames(QStringLiteral("OrdenGrp;OrdenId"));
            if (dmLocal->svrCont)
                dmLocal->svrCont->CloseConexion();
        });
        // Every row starts unticked, or ticked when it is a default variable and the
        // sheet takes those.
        rows->BeforePost = [defaults = FSheet.pickerDefaults](TClientDataSet& ds) {
            TField* defecto = defaults ? ds.FindField(QStringLiteral("Defecto")) : nullptr;
            ds.FieldByName(QStringLiteral("Selected"))
                ->SetAsString(defecto && defecto->AsString().trimmed() == QLatin1String("S") ? QStringLiteral("S")
                                                                                             : QStringLiteral("N"));
        };
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getVariablesSabana"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->getDataSet(rows, fld);
        }
        bindRows();
    }

protected:
    QString saveMethod() const override { return QStringLiteral("AgregarVarsSabana"); }
};

} // namespace

TfrmBase* newFlowSheetCapture(const FlowSheetFormSpec& ASpec, QObject* AOwner)
{
    return new FlowSheetCapture(ASpec, AOwner);
}

TfrmBase* newFlowSheetPicker(const FlowSheetFormSpec& ASpec, QObject* AOwner)
{
    return new FlowSheetPicker(ASpec, AOwner);
}
