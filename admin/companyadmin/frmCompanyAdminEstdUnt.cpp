// " Estado Empresa ": one company moved to another state with a cause of that state, a
// text saying why and, while blocked or suspended, the last day before the server
// activates it again. Hands back the company row as the server left it.
#include "admin/companyadmin/dmCompanyAdminUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace companyState {

const QString kNote = QStringLiteral("Activación automática el");

// The states a company may be given, and how long a block of each may last.
struct StateRow {
    const char* code;
    const char* name;
    int days;
};
const StateRow kStates[] = {{"AC", "Activa", 0}, {"BL", "Bloqueada", 5}, {"SU", "Suspendida", 60}, {"CE", "Inactiva", 0}};

int daysOf(const QString& AEstado)
{
    for (const StateRow& s : kStates)
        if (AEstado == QLatin1String(s.code))
            return s.days;
    return 0;
}

void fillStates(ImageComboBox* ACombo)
{
    ACombo->Items().Clear();
    for (const StateRow& s : kStates)
        ACombo->Items().Add(QString::fromUtf8(s.name), QString::fromLatin1(s.code));
}

class TfrmCompanyAdminEstd : public TfrmBase {
public:
    explicit TfrmCompanyAdminEstd(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmCompanyAdminEstd"));
        setCaption(QStringLiteral(" Estado Empresa "));
        dsEmpresa = new TDataSource(QStringLiteral("dsEmpresa"), this);
        auto* layout = new QVBoxLayout(this);
        auto* page = new QGroupBox(this);
        page->setObjectName(QStringLiteral("pnEstado"));
        auto* grid = new QGridLayout(page);
        const auto label = [page](const char* name, const char* text, QWidget* buddy) {
            auto* l = new QLabel(QString::fromUtf8(text), page);
            l->setObjectName(QLatin1String(name));
            l->setBuddy(buddy);
            return l;
        };
        dbEstado = new ImageComboBox(page, QStringLiteral("dbEstado"));
        dbCausaEst = new ImageComboBox(page, QStringLiteral("dbCausaEst"));
        fillStates(dbEstado);
        fillStates(dbCausaEst);
        grid->addWidget(label("lbEstado", " Estado :", dbEstado), 0, 0);
        auto* states = new QHBoxLayout;
        states->addWidget(dbEstado);
        states->addWidget(dbCausaEst, 1);
        grid->addLayout(states, 0, 1, 1, 2);
        dbDescripcion = new Memo(page, QStringLiteral("dbDescripcion"));
        grid->addWidget(label("lbDescripcion", "Conce&pto :", dbDescripcion), 1, 0, Qt::AlignTop);
        grid->addWidget(dbDescripcion, 1, 1, 1, 2);
        dbFechaLim = new DateEdit(page, QStringLiteral("dbFechaLim"));
        lbFechaLim = label("lbFechaLim", "Hasta :", dbFechaLim);
        lbActivacion = new QLabel(kNote, page);
        lbActivacion->setObjectName(QStringLiteral("lbActivacion"));
        grid->addWidget(lbFechaLim, 2, 0);
        grid->addWidget(dbFechaLim, 2, 1);
        grid->addWidget(lbActivacion, 2, 2);
        grid->setColumnStretch(2, 1);
        layout->addWidget(page, 1);
        FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
        btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        dbEstado->OnChange = [this] { estadoChanged(true); };
        connect(dsEmpresa, &TDataSource::recordChanged, this, [this](const QString& AField) {
            if (AField.isEmpty() || AField == QLatin1String("FechaLim"))
                dbFechaLimChange();
        });
        resize(520, 220);
        setFocusCtl(dbEstado);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para cambiar el estado de la empresa."));
        dmLocal = new TdmCompanyAdmin(this);
        dmLocal->setConexion(*dm);
        dbEstado->setImages(dm->ilImages);
        dbCausaEst->setImages(dm->ilImages);
        FEmpresaId = AParams.values(QStringLiteral("EmpresaId")).trimmed().toInt();
        TClientDataSet* empresa = dmLocal->tbEmpresa;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEmpresaEstado"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("EmpresaId"), FEmpresaId);
            call->getDataSet(empresa, dmLocal->tbDatosFld);
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Estados"), false);
        }
        if (!empresa->Active() || empresa->IsEmpty())
            throw AppError(QStringLiteral("No se encontraron los datos de la empresa."));
        // Every change needs a text of its own.
        setField(QStringLiteral("Descripcion"), QVariant());
        dsEmpresa->SetDataSet(empresa);
        dbEstado->setDataBinding(dsEmpresa, QStringLiteral("Estado"));
        dbCausaEst->setDataBinding(dsEmpresa, QStringLiteral("CausaEst"));
        dbDescripcion->setDataBinding(dsEmpresa, QStringLiteral("Descripcion"));
        dbFechaLim->setDataBinding(dsEmpresa, QStringLiteral("FechaLim"));
        estadoChanged(false);
        dbFechaLimChange();
    }

private:
    // The causes offered, the limit date shown and its range follow the state chosen;
    // a state the user has just chosen also moves the limit date to the latest allowed.
    void estadoChanged(bool AByUser)
    {
        const QVariant chosen = dbEstado->editValue();
        const QString estado = chosen.isValid() ? chosen.toString() : QString();
        int days = 0;
        if (!estado.isEmpty()) {
            TClientDataSet* causas = dmLocal->tbDetalle;
            if (causas->Active()) {
                causas->SetFiltered(false);
                causas->SetFilter(QStringLiteral("Estado = '") + QString(estado).replace(QLatin1Char('\''), QStringLiteral("''"))
                                  + QLatin1Char('\''));
                causas->SetFiltered(true);
                FormHelpers::fillImageCombo(dbCausaEst, causas, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
            } else {
                dbCausaEst->Items().Clear();
            }
            days = daysOf(estado);
            showCause();
        }
        const bool limited = days > 0;
        for (QWidget* w : {static_cast<QWidget*>(dbFechaLim), static_cast<QWidget*>(lbFechaLim), static_cast<QWidget*>(lbActivacion)})
            w->setVisible(limited);
        const QDate today = naive::today().date();
        QDate latest = today.addDays(days);
        if (!AByUser) {
            // A limit the company already has past the days a new block may take is
            // shown as it stands: the date box would otherwise pull it back, and that
            // change would be sent although nobody touched the date.
            const QDate stored = storedLimit();
            if (stored.isValid() && stored > latest)
                latest = stored;
        }
        dbFechaLim->setEarliestDate(today);
        dbFechaLim->setMaximumDate(latest);
        if (AByUser) {
            setField(QStringLiteral("Estado"), estado.isEmpty() ? QVariant() : QVariant(estado));
            setField(QStringLiteral("FechaLim"), naive::dateTime(today.addDays(days)));
        }
    }

    QDate storedLimit() const
    {
        TField* fecha = dmLocal->tbEmpresa->FindField(QStringLiteral("FechaLim"));
        return fecha && !fecha->IsNull() && fecha->AsFloat() > 0 ? fecha->AsDateTime().date() : QDate();
    }

    // The record's cause, when the state chosen has it; otherwise none is kept.
    void showCause()
    {
        TField* causa = dmLocal->tbEmpresa->FindField(QStringLiteral("CausaEst"));
        if (!causa)
            return;
        const QString code = causa->AsString();
        const int at = code.isEmpty() ? -1 : dbCausaEst->Items().indexOfValue(code);
        if (at >= 0)
            dbCausaEst->setEditValue(code);
        else if (!causa->IsNull())
            setField(QStringLiteral("CausaEst"), QVariant());
    }

    void dbFechaLimChange()
    {
        TField* fecha = dmLocal ? dmLocal->tbEmpresa->FindField(QStringLiteral("FechaLim")) : nullptr;
        if (fecha && !fecha->IsNull() && fecha->AsFloat() > 0)
            lbActivacion->setText(kNote + QLatin1Char(' ')
                                  + fecha->AsDateTime().date().addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        else
            lbActivacion->setText(kNote);
    }

    // The value goes into the record and is posted at once.
    void setField(const QString& AName, const QVariant& AValue)
    {
        TClientDataSet* empresa = dmLocal->tbEmpresa;
        TField* f = empresa->FindField(AName);
        if (!f)
            return;
        if (empresa->State() == dsBrowse)
            empresa->Edit();
        if (AValue.isValid())
            f->SetValue(AValue);
        else
            f->Clear();
        empresa->Post();
    }

    void btAceptarClick()
    {
        FormHelpers::requireValue(dbEstado, QStringLiteral("No se ha especificado el estado a asignar a la empresa"));
        FormHelpers::requireValue(dbCausaEst,
                                  QStringLiteral("No se ha especificado la Causal del estado a asignar a la empresa"));
        FormHelpers::requireValue(dbDescripcion, QStringLiteral("No se ha especificado detalle del cambio de estado"));
        TClientDataSet* empresa = dmLocal->tbEmpresa;
        if (empresa->State() != dsBrowse)
            empresa->Post();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarEstadoEmpresa"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Registro"), empresa);
            call->getDataSet(dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Empresa"), dmLocal->tbTrabajo, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        // The state is stored: an opener that fails to take it says so, and the form never
        // stays open to store the change a second time.
        CloseSaved(mrOk);
    }

    TdmCompanyAdmin* dmLocal = nullptr;
    TDataSource* dsEmpresa = nullptr;
    ImageComboBox* dbEstado = nullptr;
    ImageComboBox* dbCausaEst = nullptr;
    Memo* dbDescripcion = nullptr;
    DateEdit* dbFechaLim = nullptr;
    QLabel* lbFechaLim = nullptr;
    QLabel* lbActivacion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    int FEmpresaId = 0;
};

} // namespace companyState
} // namespace

using companyState::TfrmCompanyAdminEstd;
QUORLA_REGISTER_FORM(TfrmCompanyAdminEstd);
