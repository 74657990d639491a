// "Firmar Paz y Salvo": one clearance signature of the user, its state and observation
// sent as chosen; the row the server stored goes back to the list that opened it.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmEmploymentContractsFirF : public TfrmBase {
public:
    explicit TfrmEmploymentContractsFirF(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmEmploymentContractsFirF"));
        setCaption(QStringLiteral("Firmar Paz y Salvo"));
        auto* v = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        v->addLayout(grid);
        const auto fila = [&](int row, const char* caption, QWidget* editor) {
            auto* label = new QLabel(QString::fromUtf8(caption), this);
            label->setBuddy(editor);
            grid->addWidget(label, row, 0, Qt::AlignTop);
            grid->addWidget(editor, row, 1);
        };
        lbNombreTerc = new QLabel(this);
        lbNombreTerc->setObjectName(QStringLiteral("lbNombreTerc"));
        fila(0, "Empleado: ", lbNombreTerc);
        lbCargo = new QLabel(this);
        lbCargo->setObjectName(QStringLiteral("lbCargo"));
        fila(1, "Area: ", lbCargo);
        cbEstado = new ImageComboBox(this, QStringLiteral("cbEstado"));
        cbEstado->Items().Add(QStringLiteral("Firmado"), QStringLiteral("CE"));
        cbEstado->Items().Add(QStringLiteral("Pendiente"), QStringLiteral("AC"));
        cbEstado->Items().Add(QStringLiteral("No Aplica"), QStringLiteral("AN"));
        fila(2, "Estado: ", cbEstado);
        edDescripcion = new Memo(this, QStringLiteral("edDescripcion"));
        fila(3, "Observación: ", edDescripcion);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(3, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(cbEstado);
        resize(480, 260);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para firmar el paz y salvo."));
        dmLocal = new TdmEmploymentContracts(this);
        cbEstado->setImages(dm->ilImages);
        dmLocal->setConexion(*dm);
        const auto entero = [&AParams](const char* name) {
            bool ok = false;
            const int v = AParams.values(QLatin1String(name)).trimmed().toInt(&ok);
            return ok ? v : 0;
        };
        FContratoId = entero("ContratoId");
        FRegistroId = entero("RegistroId");
        lbNombreTerc->setText(AParams.values(QStringLiteral("NombreTerc")));
        lbCargo->setText(AParams.values(QStringLiteral("Cargo")));
        edDescripcion->setText(AParams.values(QStringLiteral("Descripcion")));
        cbEstado->setItemIndex(cbEstado->Items().indexOfValue(AParams.values(QStringLiteral("Estado"))));
    }

    // The state chosen and the observation as typed go to the server; its stored row is
    // handed back as a change of the list's row.
    void btAceptarClick()
    {
        VerificarOnExits();
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        const QVariant estado = cbEstado->editValue();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AprobarFirma"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
            call->AddParam(QStringLiteral("Estado"), estado.isValid() ? estado.toString() : QString());
            call->AddParam(QStringLiteral("Descripcion"), edDescripcion->Text());
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
        }
        AddResultParam(QStringLiteral("Registro"), dmLocal->tbTrabajo, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        // Signed: a list that fails to take it says so, and the dialog still closes.
        CloseSaved(mrOk);
    }

    TdmEmploymentContracts* dmLocal = nullptr;
    QLabel* lbNombreTerc = nullptr;
    QLabel* lbCargo = nullptr;
    ImageComboBox* cbEstado = nullptr;
    Memo* edDescripcion = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    int FContratoId = 0;
    int FRegistroId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsFirF);
