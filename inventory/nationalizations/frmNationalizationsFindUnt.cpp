// "Buscar Nacionalizaciones": the search dialog of the imports: a range of dates, a state,
// a range of import numbers and a supplier checked against the server as it is typed. The
// list keeps the dialog, so its last criteria show again next time.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/nationalizations/dmNationalizationsUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

class TfrmNationalizationsFind : public TfrmBase {
public:
    explicit TfrmNationalizationsFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmNationalizationsFind"));
        setCaption(QStringLiteral("Buscar Nacionalizaciones"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Nacionalizaciones "));
        v->addWidget(pages, 1);
        auto* grid = new QGridLayout(sheet);
        int row = 0;
        const auto add = [&](const char* caption, QWidget* box, QWidget* beside = nullptr) {
            auto* l = new QLabel(QString::fromUtf8(caption), sheet);
            l->setBuddy(box);
            grid->addWidget(l, row, 0);
            grid->addWidget(box, row, 1);
            if (beside)
                grid->addWidget(beside, row, 2);
            ++row;
        };
        edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
        add("Fecha &Inicial :", edFechaIni);
        edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
        add("Fecha &Final :", edFechaFin);
        edEstado = new ImageComboBox(sheet, QStringLiteral("edEstado"));
        edEstado->Items().Add(QStringLiteral("Todas las Nacionalizaciones"), QStringLiteral("TD"));
        edEstado->Items().Add(QStringLiteral("Nacionalizaciones Abiertas"), QStringLiteral("AC"));
        edEstado->Items().Add(QStringLiteral("Nacionalizaciones Cerradas"), QStringLiteral("CE"));
        edEstado->Items().Add(QStringLiteral("Nacionalizaciones Anuadas"), QStringLiteral("AN"));
        edEstado->setItemIndex(0);
        add("&Estado :", edEstado);
        edNacionalId = new CalcEdit(sheet, QStringLiteral("edNacionalId"));
        edNacionalId->setDisplayFormat(QStringLiteral("0"));
        edNacionalId->setValue(0);
        add("&Desde :", edNacionalId);
        edNalFinal = new CalcEdit(sheet, QStringLiteral("edNalFinal"));
        edNalFinal->setDisplayFormat(QStringLiteral("0"));
        edNalFinal->setValue(0);
        add("&Hasta el :", edNalFinal);
        edTerceroId = new LookupComboBox(sheet, QStringLiteral("edTerceroId"));
        edTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
        lbTerceroId = new QLabel(sheet);
        lbTerceroId->setObjectName(QStringLiteral("lbTerceroId"));
        add("&Tercero :", edTerceroId, lbTerceroId);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(row, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edFechaIni);
        resize(540, 280);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar nacionalizaciones."));
        dmLocal = new TdmNationalizations(this);
        dmLocal->setConexion(*dm, true);
        const QDateTime today = naive::today();
        edFechaIni->setDate(today.addDays(-1));
        edFechaFin->setDate(today);
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTercero(edTerceroId, QString());
        CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
        tercero.tagField = QStringLiteral("TerceroId");
        tercero.labelObject = QStringLiteral("lbTerceroId");
        tercero.labelField = QStringLiteral("NombreTerc");
        const CodeCheckEnv env{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .form = this};
        // A code that is emptied or refused stands for none: its id goes back to 0.
        edTerceroId->OnValidate = [this, tercero, env](QVariant& AValue, QString& AErrorText, bool& AError) {
            edTerceroId->setTag(0);
            lbTerceroId->clear();
            if (AValue.toString().trimmed().isEmpty())
                return;
            AErrorText = runCodeCheck(tercero, env, *edTerceroId, AValue.toString());
            AError = !AErrorText.isEmpty();
        };
        markCodeBox(*edTerceroId);
        FFindCont->setActive(true);
    }

    // In this order, each when it applies: the dates, the initial number and (with it) the
    // final one, the supplier, a state other than every state.
    void btAceptarClick()
    {
        VerificarOnExits();
        FormHelpers::verifyEdits({edTerceroId});
        Results().clear();
        if (!edFechaIni->isNull())
            AddResultParam(QStringLiteral("FECHAINI"), FormatDateTime(QStringLiteral("dd/mm/yyyy"), edFechaIni->Date()));
        if (!edFechaFin->isNull())
            AddResultParam(QStringLiteral("FECHAFIN"), FormatDateTime(QStringLiteral("dd/mm/yyyy"), edFechaFin->Date()));
        // The numbers as their boxes show them: a worked-out 4.6 shows 5 and searches from 5.
        const SearchCriterion desde{"NACIONALID", edNacionalId, SearchCriterion::Number};
        if (searchCriterionHeld(desde)) {
            AddResultParam(QStringLiteral("NACIONALID"), searchCriterionValue(desde));
            AddResultParam(QStringLiteral("NALFINAL"),
                           searchCriterionValue({"NALFINAL", edNalFinal, SearchCriterion::Number, SearchCriterion::Always}));
        }
        if (!edTerceroId->text().trimmed().isEmpty())
            AddResultParam(QStringLiteral("TERCEROID"), QString::number(edTerceroId->Tag()));
        if (edEstado->ItemIndex() > 0)
            AddResultParam(QStringLiteral("ESTADO"), edEstado->editValue().toString());
        Close(mrOk);
    }

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ImageComboBox* edEstado = nullptr;
    CalcEdit* edNacionalId = nullptr;
    CalcEdit* edNalFinal = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edFechaIni->setFocus();
    }

private:
    ModuleData* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmNationalizationsFind);
