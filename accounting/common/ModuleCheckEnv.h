#pragma once
// The environment the accounting editors run their code checks in: the data module's
// connection ("client") and its named datasets, the record the checks write to (none for
// an editor whose checks only fill labels) and the form whose labels they fill.
//
//     bindCodeCheck(*dbTerceroId, std::move(tercero), moduleCheckEnv(*dmLocal, dmLocal->tbDocumento, this));
#include "framework/formfoundation/catalog/CodeCheck.h"

class ModuleData;
class QWidget;
class TClientDataSet;

CodeCheckEnv moduleCheckEnv(ModuleData& ADm, TClientDataSet* ARecord, QWidget* AForm);
