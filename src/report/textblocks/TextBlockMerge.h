#pragma once
// The merge of an inserted text block with the project: formula fields "[[expression;variant;
// format]]" are computed, variables "#V" + three digits replaced by their formatted values, and
// the placeholders "{{#G…}}", "{{#T…}}", "{{#F…}}" replaced by a chart, a table module or a
// report form. Works on the document of a report run's writer.
//
// Install() puts MergeFormulas and MergePlaceholders behind the writer's MergeFields and
// ReplacePlaceholders hooks, so that layouts, memos and inserted text blocks are merged by the
// writer itself; the report item writers call the two after every text block they insert
// (placeholders first).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "report/textblocks/TextVariables.h"
#include "report/writer/AusgabeWriter.h"

struct TTextBlockMergeContext {
  TTextVariableContext Variables;  // the variables; Projekt also answers variant names
  QStringList ParameterListe;      // the project's named parameters, "name=value" (decimal comma)
  // A chart of the chart library for a variant as picture bytes and their kind ("png", "svg");
  // false when the chart was refused (the builder has written its warning).
  std::function<bool(int varNr, const QString& name, QByteArray& picture, QString& kind)> BuildChart;
  // A table module at the writer's caret (table index `uniqueId`).
  std::function<void(int varNr, int uniqueId, const QString& name)> WriteTable;
  // The report form catalogue: whether a form of that "Name" exists, and writing it with the
  // report item writer of the project's kind (name, variant, reference variant, unique number).
  std::function<bool(const QString& name)> FormExists;
  std::function<void(const QString& name, int varNr, int refVarNr, int uniqueId)> WriteForm;
  // The "ID" of the report-list entry being written (forms from placeholders get unique numbers
  // from it).
  std::function<int()> CurrentEntryID;
  // A random number from 0 to `below` - 1 (replaceable in tests).
  std::function<int(int below)> Random;
};

class TTextBlockMerge {
 public:
  TTextBlockMerge(TAusgabeWriter& writer, TTextBlockMergeContext context);

  TTextBlockMergeContext& Context() { return c_; }

  // Formula fields, then variables, of one part of the document (office back ends: the whole
  // document). `blockName` names the text block in messages.
  void MergeFormulas(TMergePart part, int varNr, const QString& blockName);
  // Charts, then tables, then forms of the body.
  void MergePlaceholders(int varNr, int uniqueId);
  // Sets the writer's hooks to the two merges above.
  void Install();

  // The text that replaces one formula field (`field` is the whole field, brackets included).
  QString EvaluateFormulaField(const QString& field, int varNr, const QString& blockName) const;
  // The expression parser's names: the project's parameters (without regard to case).
  bool CalcParserGetVar(const QString& name, double& value) const;

 private:
  // The variant a field or placeholder names; -1 (after the hint) when there is none of that name.
  int FieldVariant(const QString& text, int varNr) const;
  int ReferenceVariant(int varNr) const;
  void MergeFormulaFields(QTextDocument* doc, int varNr, const QString& blockName);
  void MergeVariables(QTextDocument* doc, int varNr);
  void ReplaceKind(QChar kind, int varNr, int uniqueId);
  void InsertPlaceholder(QChar kind, const QString& inner, int varNr, int uniqueId);

  TAusgabeWriter& w_;
  TTextBlockMergeContext c_;
};

// The value text of variable `number` as a formula field reads it: five decimals with thousands
// separators, no unit.
QString FormulaVariableText(const TTextVariableContext& ctx, int number, int varNr);
