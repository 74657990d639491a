#include "framework/lookupcore/FindContUnt.h"

#include "framework/lookupcore/LookupFamilies.h"
#include "framework/lookupcore/LookupTables.h"
#include "platform/rtl/StringList.h"

#include <QWidget>

using namespace lookup;

namespace {

Family generalFamily()
{
    Family f;
    f.name = QStringLiteral("TFindCont");
    f.openList = OpenList::Always;
    f.trim = TrimText::Yes;
    f.build = [](const Request& r) -> std::optional<Query> {
        const QuerySpec* spec = queryOf(generalQueries(), r.findType);
        if (!spec)
            return std::nullopt; // find type 40 and any unknown one do nothing
        return buildQuery(*spec, r, BadInteger::UseFallback);
    };
    return f;
}

std::unique_ptr<StringList> lines(std::initializer_list<std::pair<QString, QString>> values,
                                  std::initializer_list<std::pair<QString, QWidget*>> controls = {})
{
    auto list = std::make_unique<StringList>();
    for (const auto& [name, value] : values)
        list->add(name + QLatin1Char('=') + value);
    for (const auto& [name, control] : controls)
        if (control)
            list->addObject(name, control);
    return list;
}

} // namespace

TFindCont::TFindCont(QObject* AOwner, TTCPClient* ASvrConn) : LookupBinder(AOwner, ASvrConn, generalFamily()) {}

void TFindCont::bindByName(LookupComboBox* ACampo, const QString& binding, std::unique_ptr<StringList> params)
{
    const BindingSpec& spec = bindingNamed(generalBindings(), binding);
    bindCombo(ACampo, spec.findType, spec.layout, std::move(params));
}

void TFindCont::bindWithValue(LookupComboBox* ACampo, const QString& binding, const QString& line,
                              const QString& value, bool updatePath)
{
    if (updatePath && updateParam(ACampo, line, value))
        return;
    bindByName(ACampo, binding, lines({{line, value}}));
}

#define QUORLA_PLAIN_BINDING(Class, Name) \
    void Class::Name(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral(#Name)); }

QUORLA_PLAIN_BINDING(TFindCont, BuscarCuenta)
QUORLA_PLAIN_BINDING(TFindCont, BuscarCiudad)
QUORLA_PLAIN_BINDING(TFindCont, BuscarBodega)
QUORLA_PLAIN_BINDING(TFindCont, BuscarMotivoMov)
QUORLA_PLAIN_BINDING(TFindCont, BuscarUsuario)
QUORLA_PLAIN_BINDING(TFindCont, BuscarCargo)
QUORLA_PLAIN_BINDING(TFindCont, BuscarProyecto)
QUORLA_PLAIN_BINDING(TFindCont, BuscarSerieDoc)
QUORLA_PLAIN_BINDING(TFindCont, BuscarPerfil)
QUORLA_PLAIN_BINDING(TFindCont, BuscarProducto)
QUORLA_PLAIN_BINDING(TFindCont, BuscarOcupacion)
QUORLA_PLAIN_BINDING(TFindCont, BuscarEspecialidad)
QUORLA_PLAIN_BINDING(TFindCont2, BuscarFamilia)
QUORLA_PLAIN_BINDING(TFindCont2, BuscarTipoTraslado)
QUORLA_PLAIN_BINDING(TFindCont2, BuscarTipoSolicitud)
QUORLA_PLAIN_BINDING(TFindCont2, BuscarSucursal)
QUORLA_PLAIN_BINDING(TFindCont3, BuscarConcepto)
QUORLA_PLAIN_BINDING(TFindCont3, BuscarEmpresa)
QUORLA_PLAIN_BINDING(TFindCont3, BuscarPais)
QUORLA_PLAIN_BINDING(TFindCont3, BuscarCausaRet)
QUORLA_PLAIN_BINDING(TFindCont3, BuscarGrupoProd)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarListaPrecio)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarPlantillaFact)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarReps)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarTipocmp)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarFlujo)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarNitTercero)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarConcDIAN)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarGrupoNIF)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarBodegaOt)
QUORLA_PLAIN_BINDING(TFindCont4, BuscarPrefijo)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarGrupoAct)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarProductoKardex)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarActivoFijo)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarConceptoCst)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarTipoEmpleo)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarCiuu)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarCentroTra)
QUORLA_PLAIN_BINDING(TFindCont5, BuscarCiuuRl)

#undef QUORLA_PLAIN_BINDING

void TFindCont::BuscarTercero(LookupComboBox* ACampo, const QString& ATipoTerc)
{
    bindWithValue(ACampo, QStringLiteral("BuscarTercero"), QStringLiteral("TipoTerc"), ATipoTerc, false);
}

void TFindCont::BuscarCarpeta(LookupComboBox* ACampo, int AArbolId, QWidget* APadre)
{
    bindByName(ACampo, QStringLiteral("BuscarCarpeta"),
               lines({{QStringLiteral("ArbolId"), QString::number(AArbolId)}}, {{QStringLiteral("Padre"), APadre}}));
}

void TFindCont::BuscarCarpetaFull(LookupComboBox* ACampo, int AArbolId)
{
    bindWithValue(ACampo, QStringLiteral("BuscarCarpetaFull"), QStringLiteral("ArbolId"), QString::number(AArbolId), false);
}

void TFindCont::BuscarTipoDoc(LookupComboBox* ACampo, const QString& AAlcance)
{
    bindWithValue(ACampo, QStringLiteral("BuscarTipoDoc"), QStringLiteral("Alcance"), AAlcance, false);
}

void TFindCont::BuscarSubSerieDoc(LookupComboBox* ACampo, QWidget* ASerieId)
{
    bindByName(ACampo, QStringLiteral("BuscarSubSerieDoc"), lines({}, {{QStringLiteral("SerieId"), ASerieId}}));
}

void TFindCont::BuscarFondo(LookupComboBox* ACampo, const QString& ATipoFondo)
{
    bindWithValue(ACampo, QStringLiteral("BuscarFondo"), QStringLiteral("TipoFondo"), ATipoFondo, false);
}

void TFindCont2::bindLote(LookupComboBox* ACampo, const QString& binding, QWidget* AProductoId, int ABodegaId)
{
    // Called again for a bound combo: only the warehouse changes; the product combo
    // stays the one given first.
    if (updateParam(ACampo, QStringLiteral("BodegaId"), QString::number(ABodegaId)))
        return;
    bindByName(ACampo, binding,
               lines({{QStringLiteral("BodegaId"), QString::number(ABodegaId)}}, {{QStringLiteral("Producto"), AProductoId}}));
}

void TFindCont2::BuscarLote(LookupComboBox* ACampo, QWidget* AProductoId, int ABodeaId)
{
    bindLote(ACampo, QStringLiteral("BuscarLote"), AProductoId, ABodeaId);
}

void TFindCont3::BuscarCodClasif(LookupComboBox* ACampo, int ACodClasif)
{
    bindWithValue(ACampo, QStringLiteral("BuscarCodClasif"), QStringLiteral("CodClasif"), QString::number(ACodClasif), false);
}

void TFindCont3::BuscarRegTabla(LookupComboBox* ACampo, const QString& ATabla)
{
    bindWithValue(ACampo, QStringLiteral("BuscarRegTabla"), QStringLiteral("Tabla"), ATabla, true);
}

void TFindCont3::BuscarTallaColor(LookupComboBox* ACampo, QWidget* AProductoId, int ABodeaId)
{
    bindLote(ACampo, QStringLiteral("BuscarTallaColor"), AProductoId, ABodeaId);
}

void TFindCont3::BuscarPlantillaCart(LookupComboBox* ACampo, const QString& AAlcance)
{
    bindWithValue(ACampo, QStringLiteral("BuscarPlantillaCart"), QStringLiteral("Alcance"), AAlcance, false);
}

void TFindCont3::BuscarConceptoTes(LookupComboBox* ACampo, const QString& AAlcance)
{
    bindWithValue(ACampo, QStringLiteral("BuscarConceptoTes"), QStringLiteral("Alcance"), AAlcance, true);
}

void TFindCont3::BuscarFormaPago(LookupComboBox* ACampo, const QString& AAlcance)
{
    bindWithValue(ACampo, QStringLiteral("BuscarFormaPago"), QStringLiteral("Alcance"), AAlcance, false);
}

void TFindCont3::BuscarFormaPagoTDoc(LookupComboBox* ACampo, const QString& AAlcance, QWidget* ATipoDocId)
{
    bindByName(ACampo, QStringLiteral("BuscarFormaPagoTDoc"),
               lines({{QStringLiteral("Alcance"), AAlcance}}, {{QStringLiteral("TipoDocId"), ATipoDocId}}));
}

void TFindCont3::BuscarTarifaImp(LookupComboBox* ACampo, int ATipoImpto)
{
    bindWithValue(ACampo, QStringLiteral("BuscarTarifaImp"), QStringLiteral("TipoImpto"), QString::number(ATipoImpto), false);
}

void TFindCont5::BuscarProductoCant(LookupComboBox* ACampo, int ABodegaid)
{
    bindWithValue(ACampo, QStringLiteral("BuscarProductoCant"), QStringLiteral("BodegaId"), QString::number(ABodegaid), true);
}

// The general family, found by binding name by forms built from tables.
static const lookup::FamilyRegistrar kGeneralLookupFamily{lookup::FamilyEntry{
    QStringLiteral("TFindCont5"), lookup::bindingNames(lookup::generalBindings()),
    [](QObject* owner, TTCPClient* conn) -> LookupBinder* { return new TFindCont5(owner, conn); },
    [](LookupBinder& binder, LookupComboBox* combo, const QString& binding, std::unique_ptr<StringList> params) {
        static_cast<TFindCont&>(binder).bindByName(combo, binding, std::move(params));
    }}};
