#pragma once
// What the text-block merge of a report run reads of a project window: the variables over the
// project's state and results, the settings' header lines, the versions, and the charts of the
// chart library. The form hook and the current entry stay for the report run to set.

#include <memory>

#include "report/textblocks/TextBlockMerge.h"

class TfrmProjekt;

TTextBlockMergeContext TextBlockMergeContext(TfrmProjekt& w);

// A merge over that context for a report run's writer, installed behind the writer's merge hooks;
// table placeholders write the table modules of the window into that writer.
// `variantenView` is the run's view of the variant table (null: the project's table). Keep the
// result as long as the writer is used.
std::unique_ptr<TTextBlockMerge> InstallTextBlockMerge(TfrmProjekt& w, TAusgabeWriter& writer, TMemTable* variantenView);
