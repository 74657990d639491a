// "Buscar Productos": the search dialog of the balance list: a product, a name, a number of
// rows, a warehouse (the session's default one at first) and a family, the codes checked
// against the server as they are typed and sent as their ids. The list keeps the dialog,
// so its last criteria show again next time.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/stockinquiry/dmStockInquiryUnt.h"
#include "platform/rtl/Exceptions.h"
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

#include <tuple>

namespace {

CodeCheck check(const char* AObject, const char* AMethod, const char* AParam, const char* AMessage, const char* AIdField,
                const char* ALabel, const char* ANameField)
{
    return {.objectName = QLatin1String(AObject),
            .cls = QStringLiteral("TInventar"),
            .method = QLatin1String(AMethod),
            .params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}},
            .tagField = QLatin1String(AIdField),
            .labelObject = QLatin1String(ALabel),
            .labelField = QLatin1String(ANameField)};
}

class TfrmStockInquiryFind : public TfrmBase {
public:
    explicit TfrmStockInquiryFind(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmStockInquiryFind"));
        setCaption(QStringLiteral("Buscar Productos"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Productos "));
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
        edProductoId = lookup("edProductoId");
        lbProductoId = nameLabel("lbProductoId");
        add("&Producto :", edProductoId, lbProductoId);
        edNombreProd = new TextEdit(sheet, QStringLiteral("edNombreProd"));
        edNombreProd->setCharCase(TEditCharCase::ecUpperCase);
        // The criterion's field holds 50 characters.
        edNombreProd->setMaxLength(50);
        add("&Nombre :", edNombreProd);
        edRegistros = new CalcEdit(sheet, QStringLiteral("edRegistros"));
        edRegistros->setDisplayFormat(QStringLiteral("0"));
        edRegistros->setValue(0);
        add("&Registros :", edRegistros);
        edBodegaId = lookup("edBodegaId");
        lbBodegaId = nameLabel("lbBodegaId");
        add("&Bodega :", edBodegaId, lbBodegaId);
        edFamiliaId = lookup("edFamiliaId");
        lbFamiliaId = nameLabel("lbFamiliaId");
        add("&Familia :", edFamiliaId, lbFamiliaId);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(row, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
        btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(edNombreProd);
        resize(540, 240);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para buscar productos."));
        dmLocal = new TdmStockInquiry(this);
        dmLocal->setConexion(*dm, true);
        FFindCont = new TFindCont2(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        FFindCont->BuscarBodega(edBodegaId);
        FFindCont->BuscarProducto(edProductoId);
        FFindCont->BuscarFamilia(edFamiliaId);
        const CodeCheckEnv env{.conn = dmLocal->svrCont,
                               .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                               .form = this};
        const CodeCheck producto = check("edProductoId", "getProductoXCodigo", "CodigoProd",
                                         "El código de Servicio especificado no fue encontrado", "ProductoId", "lbProductoId",
                                         "NombreProd");
        const CodeCheck bodega = check("edBodegaId", "getBodegaXCod", "CodigoBod",
                                       "El código de bodega especificado no es una bodega válida", "BodegaId", "lbBodegaId",
                                       "NombreBod");
        const CodeCheck familia = check("edFamiliaId", "getFamiliaXCodigo", "CodigoFam",
                                        "El código de Familia especificado no corresponde a una Familia válida", "FamiliaId",
                                        "lbFamiliaId", "NombreFam");
        // Each check first clears the id; an emptied box stands for none.
        for (auto [combo, code, label] : {std::tuple{edProductoId, producto, lbProductoId}, std::tuple{edBodegaId, bodega, lbBodegaId},
                                          std::tuple{edFamiliaId, familia, lbFamiliaId}}) {
            combo->OnValidate = [combo, code, env, label](QVariant& AValue, QString& AErrorText, bool& AError) {
                combo->setTag(0);
                if (AValue.toString().trimmed().isEmpty()) {
                    label->clear();
                    return;
                }
                AErrorText = runCodeCheck(code, env, *combo, AValue.toString());
                AError = !AErrorText.isEmpty();
            };
            markCodeBox(*combo);
        }
        // The session's default warehouse, already checked.
        if (const int bodega = dm->sessionInt(QStringLiteral("BodegaId")); bodega > 0) {
            edBodegaId->setEditValue(dm->sessionText(QStringLiteral("CodigoBod")));
            edBodegaId->setTag(bodega);
            lbBodegaId->setText(dm->sessionText(QStringLiteral("NombreBod")));
        }
        FFindCont->setActive(true);
    }

    // In this order: the warehouse, the product, the name (always), the family, the rows.
    void btAceptarClick()
    {
        VerificarOnExits();
        FormHelpers::verifyEdits({edProductoId, edBodegaId, edFamiliaId});
        const auto filled = [](LookupComboBox* c) { return !c->text().trimmed().isEmpty(); };
        Results().clear();
        if (filled(edBodegaId))
            AddResultParam(QStringLiteral("BODEGAID"), QString::number(edBodegaId->Tag()));
        if (filled(edProductoId))
            AddResultParam(QStringLiteral("PRODUCTOID"), QString::number(edProductoId->Tag()));
        AddResultParam(QStringLiteral("NOMBREPROD"), edNombreProd->text().trimmed());
        if (filled(edFamiliaId))
            AddResultParam(QStringLiteral("FAMILIAID"), QString::number(edFamiliaId->Tag()));
        // The count as the box shows it: a worked-out 2.6 shows 3 and asks for 3 rows.
        const SearchCriterion registros{"REGISTROS", edRegistros, SearchCriterion::Number};
        if (searchCriterionHeld(registros))
            AddResultParam(QStringLiteral("REGISTROS"), searchCriterionValue(registros));
        Close(mrOk);
    }

    LookupComboBox* edProductoId = nullptr;
    QLabel* lbProductoId = nullptr;
    TextEdit* edNombreProd = nullptr;
    CalcEdit* edRegistros = nullptr;
    LookupComboBox* edBodegaId = nullptr;
    QLabel* lbBodegaId = nullptr;
    LookupComboBox* edFamiliaId = nullptr;
    QLabel* lbFamiliaId = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        edNombreProd->setFocus();
    }

private:
    ModuleData* dmLocal = nullptr;
    TFindCont2* FFindCont = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockInquiryFind);
