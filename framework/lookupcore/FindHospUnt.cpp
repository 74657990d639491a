#include "framework/lookupcore/FindHospUnt.h"

#include "framework/lookupcore/LookupFamilies.h"
#include "framework/lookupcore/LookupTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

#include <QWidget>

using namespace lookup;

namespace {

std::optional<Query> buildHealthQuery(const Request& r)
{
    if (r.findType == 5) {
        // Procedures: of one programme when its id is above 0, else the whole catalogue.
        if (r.text.size() < 3) {
            Query q;
            q.skip = true;
            return q;
        }
        qint64 programme = 0;
        if (const CapturedLine* line = r.line(QStringLiteral("ProgPyPId")); line && !line->value.isEmpty()) {
            bool ok = false;
            programme = line->value.trimmed().toLongLong(&ok);
            if (!ok)
                throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(line->value));
        }
        Query q;
        q.cls = QStringLiteral("THospital");
        if (programme > 0) {
            q.method = QStringLiteral("getArticuloPyPFind");
            q.params.append({QStringLiteral("ProgPyPId"), QVariant::fromValue<qint64>(programme)});
        } else {
            q.method = QStringLiteral("getArticuloFind");
        }
        q.params.append({QStringLiteral("CodigoProd"), r.text});
        return q;
    }
    const QuerySpec* spec = queryOf(healthQueries(), r.findType);
    if (!spec)
        return std::nullopt;
    return buildQuery(*spec, r, BadInteger::Fail);
}

Family healthFamily()
{
    Family f;
    f.name = QStringLiteral("TFindHosp");
    f.openList = OpenList::OnlyWhenFocused;
    f.trim = TrimText::No;
    f.build = buildHealthQuery;
    return f;
}

} // namespace

TFindHosp::TFindHosp(QObject* AOwner, TTCPClient* ASvrConn) : LookupBinder(AOwner, ASvrConn, healthFamily()) {}

void TFindHosp::bindByName(LookupComboBox* ACampo, const QString& binding, std::unique_ptr<StringList> params)
{
    const BindingSpec& spec = bindingNamed(healthBindings(), binding);
    bindCombo(ACampo, spec.findType, spec.layout, std::move(params));
}

void TFindHosp::BuscarBeneficiario(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarBeneficiario")); }
void TFindHosp::BuscarEntidad(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarEntidad")); }
void TFindHosp::BuscarPersonal(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarPersonal")); }
void TFindHosp::BuscarDiagnostico(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarDiagnostico")); }
void TFindHosp::BuscarContrato(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarContrato")); }
void TFindHosp::BuscarSede(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarSede")); }
void TFindHosp::BuscarProgramaPyP(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarProgramaPyP")); }
void TFindHosp2::BuscarTipoGlosa(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarTipoGlosa")); }

void TFindHosp::BuscarUbicacion(LookupComboBox* ACampo, QWidget* ASedeId)
{
    auto params = std::make_unique<StringList>();
    params->addObject(QStringLiteral("SedeId"), ASedeId);
    bindByName(ACampo, QStringLiteral("BuscarUbicacion"), std::move(params));
}

void TFindHosp::BuscarUbicacion(LookupComboBox* ACampo, int ASedeId)
{
    auto params = std::make_unique<StringList>();
    params->add(QStringLiteral("SedeId=") + QString::number(ASedeId));
    bindByName(ACampo, QStringLiteral("BuscarUbicacion"), std::move(params));
}

void TFindHosp::BuscarProcedimiento(LookupComboBox* ACampo, int AProgPyPId)
{
    auto params = std::make_unique<StringList>();
    params->add(QStringLiteral("ProgPyPId=") + QString::number(AProgPyPId));
    bindByName(ACampo, QStringLiteral("BuscarProcedimiento"), std::move(params));
}

void TFindHosp::BuscarContratoEnt(LookupComboBox* ACampo, QWidget* AEntidadId)
{
    auto params = std::make_unique<StringList>();
    params->addObject(QStringLiteral("EntidadId"), AEntidadId);
    bindByName(ACampo, QStringLiteral("BuscarContratoEnt"), std::move(params));
}

void TFindHosp2::BuscarContratoRIPS(LookupComboBox* ACampo, QWidget* AFechaIni, QWidget* AFechaFin)
{
    auto params = std::make_unique<StringList>();
    params->addObject(QStringLiteral("FechaIni"), AFechaIni);
    params->addObject(QStringLiteral("FechaFin"), AFechaFin);
    bindByName(ACampo, QStringLiteral("BuscarContratoRIPS"), std::move(params));
}

// The health family, found by binding name by forms built from tables.
static const lookup::FamilyRegistrar kHealthLookupFamily{lookup::FamilyEntry{
    QStringLiteral("TFindHosp2"), lookup::bindingNames(lookup::healthBindings()),
    [](QObject* owner, TTCPClient* conn) -> LookupBinder* { return new TFindHosp2(owner, conn); },
    [](LookupBinder& binder, LookupComboBox* combo, const QString& binding, std::unique_ptr<StringList> params) {
        static_cast<TFindHosp&>(binder).bindByName(combo, binding, std::move(params));
    }}};
