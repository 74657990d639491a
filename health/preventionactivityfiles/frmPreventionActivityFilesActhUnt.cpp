// "Actualizar 4505 desde Historia" (with "Informe=202": "Actualizar Res. 202 desde
// Historia"): the records of one month deleted by the server and built again from the
// clinical histories of a date range, once the user confirms.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/preventionactivityfiles/ActivityRules.h"
#include "health/preventionactivityfiles/dmPreventionActivityFilesUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmPreventionActivityFilesActh : public TfrmBase {
public:
    explicit TfrmPreventionActivityFilesActh(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmPreventionActivityFilesActh"));
        setCaption(QStringLiteral("Actualizar 4505 desde Historia"));
        resize(560, 260);
        pnForma = new QGroupBox(this);
        pnForma->setObjectName(QStringLiteral("pnForma"));
        pnForma->resize(500, 220);
        auto* v = new QVBoxLayout(pnForma);
        auto* pages = new PageControl(pnForma, QStringLiteral("pcActualizar"));
        v->addWidget(pages, 1);
        tsActualizar = pages->addSheet(QStringLiteral("tsActualizar"), QStringLiteral("Actualizar 4505 desde Historia "));
        auto* g = new QGridLayout(tsActualizar);
        edFechaIni = new DateEdit(tsActualizar, QStringLiteral("edFechaIni"));
        edFechaFin = new DateEdit(tsActualizar, QStringLiteral("edFechaFin"));
        edFechaIni->clear();
        edFechaFin->clear();
        g->addWidget(new QLabel(QStringLiteral("Fecha Inicial :"), tsActualizar), 0, 0);
        g->addWidget(edFechaIni, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Fecha Final :"), tsActualizar), 0, 2);
        g->addWidget(edFechaFin, 0, 3);
        lbExplica = new QLabel(tsActualizar);
        lbExplica->setObjectName(QStringLiteral("lbExplica"));
        lbExplica->setWordWrap(true);
        g->addWidget(lbExplica, 1, 0, 1, 4);
        g->setRowStretch(2, 1);
        auto* h = new QHBoxLayout;
        h->addStretch(1);
        btActualizar = new QPushButton(pnForma);
        btActualizar->setObjectName(QStringLiteral("btActualizar"));
        btCerrar = new QPushButton(QStringLiteral("Cerrar"), pnForma);
        btCerrar->setObjectName(QStringLiteral("btCerrar"));
        h->addWidget(btActualizar);
        h->addWidget(btCerrar);
        v->addLayout(h);
        // A No to the question leaves a modal dialog open with the dates typed.
        connect(btActualizar, &QPushButton::clicked, this, guardedSlot([this](bool) {
                    if (btActualizarClick() && isShownModally())
                        Close(mrCancel);
                }));
        connect(btCerrar, &QPushButton::clicked, this, guardedSlot([this](bool) { Close(mrCancel); }));
        setTexts();
        ShowLikeForm(pnForma);
        setFocusCtl(edFechaIni);
    }

    void doCreateForm(StringList& AParams) override
    {
        F202 = AParams.values(QStringLiteral("Informe")).trimmed() == QLatin1String("202");
        setTexts();
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para actualizar los registros."));
        dmLocal = new TdmPreventionActivityFiles(this);
        dmLocal->setConexion(*dm);
    }

    // "Actualizar 4505": one month, confirmed, rebuilt by the server. False when the user
    // did not confirm.
    bool btActualizarClick()
    {
        const QDate ini = edFechaIni->isNull() ? QDate() : edFechaIni->Date().date();
        const QDate fin = edFechaFin->isNull() ? QDate() : edFechaFin->Date().date();
        if (!ActivityRules::sameMonth(ini, fin))
            RaiseException(edFechaIni, QStringLiteral("No se permite ejecutar este proceso para diferentes meses"));
        const QDate mes = ini.isValid() ? ini : QDate(1899, 12, 30);
        const QString pregunta =
            (F202 ? QStringLiteral("Este proceso elimina los registros actuales de la Res. 202 y los genera nuevamente "
                                   "desde la historia clínica. ")
                  : QStringLiteral("Este proceso elimina los registros actuales del 4505 y los genera nuevamente desde "
                                   "la historia clínica. "))
            + QLatin1Char('\r')
            + (F202 ? QStringLiteral("Confirma actualizar registros de la Res. 202 para el mes ")
                    : QStringLiteral("Confirma actualizar registros del 4505 para el mes "))
            + formatSettings().longMonthNames.value(mes.month() - 1) + QLatin1Char('?');
        if (MessageService::instance().messageDlg(pregunta, mtConfirmation, TMsgDlgButtons(mbYes | mbNo)) != mrYes)
            return false;
        int64_t registros = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont,
                                F202 ? QStringLiteral("ActualizarResolucion4505r") : QStringLiteral("ActualizarResolucion4505"),
                                QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("FechaIni"), ini.isValid() ? edFechaIni->Date() : QDateTime());
            call->AddParam(QStringLiteral("FechaFin"), fin.isValid() ? edFechaFin->Date() : QDateTime());
            registros = call->getValueInt();
        }
        MessageService::instance().showMessage(QString::number(registros)
                                               + QStringLiteral(" Registros de historia clínica Actualizados"));
        return true;
    }

    QGroupBox* pnForma = nullptr;
    TabSheet* tsActualizar = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QLabel* lbExplica = nullptr;
    QPushButton* btActualizar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void setTexts()
    {
        if (F202) {
            setCaption(QStringLiteral("Actualizar Res. 202 desde Historia"));
            tsActualizar->setCaption(QStringLiteral("Actualizar Resolución 202 desde Historia "));
            btActualizar->setText(QStringLiteral("Actualizar Res. 202"));
            lbExplica->setText(QStringLiteral("Este proceso actualiza la información de la Res. 202 con  las historias "
                                              "clínicas en el rango de fechas especificado"));
            return;
        }
        btActualizar->setText(QStringLiteral("Actualizar 4505"));
        lbExplica->setText(QStringLiteral(
            "Este proceso actualiza la información del 4505 con las historias clínicas en el rango de fechas especificado"));
    }

    TdmPreventionActivityFiles* dmLocal = nullptr;
    bool F202 = false;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionActivityFilesActh);
