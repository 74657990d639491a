// "Buscar Productos X Tercero": the search dialog of the cross-references. A third
// party and a product are checked against the server as they are typed and travel as
// their ids; the list keeps the dialog, so its last criteria show again next time.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/productsbysupplier/dmProductsBySupplierUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <tuple>

namespace {

class TfrmProductsBySupplierFind : public TfrmBase {
public:
    explicit TfrmProductsBySupplierFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProductsBySupplierFind"));
        setCaption(QStringLiteral("Buscar Productos X Tercero"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Productos X Tercero "));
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
        const auto lookup = [sheet](const char* name) {
            auto* c = new LookupComboBox(sheet, QLatin1String(name));
            c->Properties().CharCase = TEditCharCase::ecUpperCase;
            return c;
        };
        const auto nameLabel = [sheet](const char* name) {
            auto* l = new QLabel(sheet);
            l->setObjectName(QLatin1String(name));
            return l;
        };
        edTerceroId = lookup("edTerceroId");
        lbTerceroId = nameLabel("lbTerceroId");
        add("&Tercero :", edTerceroId, lbTerceroId);
        edProductoId = lookup("edProductoId");
        lbProductoId = nameLabel("lbProductoId");
        add("&Producto :", edProductoId, lbProductoId);
        edRegistros = new CalcEdit(sheet, QStringLiteral("edRegistros"));
        edRegistros->setDisplayFormat(QStringLiteral("0"));
        edRegistros->setValue(0);
        add("&Registros :", edRegistros);
        edNombreArt = new TextEdit(sheet, QStringLiteral("edNombreArt"));
        edNombreArt->setCharCase(TEditCharCase::ecUpperCase);
        // The criterion's field holds 30 characters: more would be cut without a word.
        edNombreArt->setMaxLength(30);
        add("&Nombre Prod. :", edNombreArt);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(row, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edTerceroId);
        resize(520, 220);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar productos por tercero."));
        dmLocal = new TdmProductsBySupplier(this);
        dmLocal->setConexion(*dm, true);
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarTercero(edTerceroId, QString());
        FFindCont->BuscarProducto(edProductoId);
        const CodeCheckEnv env{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .form = this};
        CodeCheck tercero = thirdPartyCheck(QStringLiteral("edTerceroId"));
        tercero.tagField = QStringLiteral("TerceroId");
        tercero.labelObject = QStringLiteral("lbTerceroId");
        tercero.labelField = QStringLiteral("NombreTerc");
        CodeCheck producto{.objectName = QStringLiteral("edProductoId"),
                           .cls = QStringLiteral("TInventar"),
                           .method = QStringLiteral("getProductoXCodigo"),
                           .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}},
                           .refusals = {{.kind = CodeRefusal::NoRow,
                                         .message = QStringLiteral("El producto especificado no es un producto válido")}},
                           .tagField = QStringLiteral("ProductoId"),
                           .labelObject = QStringLiteral("lbProductoId"),
                           .labelField = QStringLiteral("NombreProd")};
        // A code that is emptied or refused stands for none: its id goes back to 0.
        for (auto [combo, check, label] : {std::tuple{edTerceroId, tercero, lbTerceroId}, std::tuple{edProductoId, producto, lbProductoId}}) {
            combo->OnValidate = [combo, check, env, label](QVariant& AValue, QString& AErrorText, bool& AError) {
                combo->setTag(0);
                if (AValue.toString().trimmed().isEmpty())
                    label->clear();
                AErrorText = runCodeCheck(check, env, *combo, AValue.toString());
                AError = !AErrorText.isEmpty();
            };
            markCodeBox(*combo);
        }
        FFindCont->setActive(true);
    }

    // "TERCEROID=" and "PRODUCTOID=" always (0 for none), "REGISTROS=" above 0, then
    // "NOMBREART=" even empty.
    void btAceptarClick()
    {
        VerificarOnExits();
        FormHelpers::verifyEdits({edTerceroId, edProductoId});
        const auto id = [](LookupComboBox* c) {
            return c->text().trimmed().isEmpty() ? QStringLiteral("0") : QString::number(c->Tag());
        };
        Results().clear();
        AddResultParam(QStringLiteral("TERCEROID"), id(edTerceroId));
        AddResultParam(QStringLiteral("PRODUCTOID"), id(edProductoId));
        // The count as the box shows it: a worked-out 2.6 shows 3 and asks for 3 rows.
        const SearchCriterion registros{"REGISTROS", edRegistros, SearchCriterion::Number};
        if (searchCriterionHeld(registros))
            AddResultParam(QStringLiteral("REGISTROS"), searchCriterionValue(registros));
        AddResultParam(QStringLiteral("NOMBREART"), edNombreArt->text().trimmed());
        Close(mrOk);
    }

    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;
    LookupComboBox* edProductoId = nullptr;
    QLabel* lbProductoId = nullptr;
    CalcEdit* edRegistros = nullptr;
    TextEdit* edNombreArt = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edTerceroId->setFocus();
    }

private:
    ModuleData* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductsBySupplierFind);
