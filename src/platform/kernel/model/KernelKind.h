#pragma once
// Declarations of the kernel's object kinds: every kind is declared once, with its name prefix,
// the kinds that may own it, its properties (type, default, unit, valid range, standard-value
// switch), the sub-objects it hands out and the parameterless operations it offers.
//
// Property names carry their type in front, as the kernel's own names do: "f" single-precision
// number, "i" small integer or choice code, "b" kernel Boolean, "str" text, "af" fixed array of
// single-precision numbers, "ref" link by name to another object, "obj" an object handed to the
// owner, "lst" a list of objects. An optional value has a companion Boolean switch named
// "bStd_" + the property name; while the switch is true (the kernel's standard) the value reads
// back as the kernel's default.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>

namespace kernel {

class TKernelObject;

enum class TValueType { Single, Integer, Boolean, Text, SingleArray, Link, Object, ObjectList };

// German name of a value type as kernel texts show it.
QString ValueTypeText(TValueType type);

struct TPropertyDef {
  QString Name;
  TValueType Type = TValueType::Single;
  QString Unit;
  double Default = 0;        // Single, Integer, Boolean (non-zero is true)
  QString DefaultText;       // Text
  double Min = -std::numeric_limits<double>::infinity();
  double Max = std::numeric_limits<double>::infinity();
  int ArrayLength = 0;       // SingleArray
  QStringList TargetKinds;   // Link, Object, ObjectList: accepted kinds (empty: any kind)
  QString StandardSwitch;    // non-empty for an optional value: the name of its switch
  QString SwitchOf;          // for a switch: the optional value it belongs to
  bool IsResult = false;     // written by the calculation, read by the program
  QString Caption;           // the user's word for it in messages; empty: the name

  bool HasRange() const { return Min > -std::numeric_limits<double>::infinity() || Max < std::numeric_limits<double>::infinity(); }
};

struct TSubObjectDef {
  QString Role;  // name under which the owner hands it out ("Geometry", "Status", ...)
  QString Kind;  // its kind key
};

// The standard value of an optional property, when the kernel derives it from other values
// instead of using the declared default (the calculation core installs these).
using TStandardValueFn = std::function<double(const TKernelObject&)>;

// The most properties a kind may declare (an object keeps a property's position in 15 bits).
constexpr int kMaxProperties = 0x7FFF;

struct TKindDef {
  QString Key;          // "circH_" for named kinds, the interface name ("_P0Geometry") otherwise
  int Ordinal = -1;     // position in the registry, in declaration order
  QString Prefix;       // names of objects of this kind begin with it; empty: any name
  QString Role;         // what the kind stands for (for protocols and messages)
  QStringList Owners;   // kind keys under which it may be created; empty: only on its own
  bool Standalone = false;  // may be created on its own by a factory and handed to an owner
  QVector<TPropertyDef> Properties;
  QVector<TSubObjectDef> SubObjects;
  QStringList Operations;   // parameterless operations accepted by Invoke
  bool ZoneLinks = false;   // accepts links to zones of its building (with a share)
  // Declares a text, link or handed object: values that hold memory of their own (numbers and
  // arrays do not).
  bool HoldsTextsOrObjects = false;
  QHash<QString, int> Index;                    // property name -> position
  QHash<QString, TStandardValueFn> Standards;   // property name -> derived standard value
  // The most cells an object of the kind has held so far (its last property set, + 1): a new
  // object takes room for as many with its first value, instead of growing value by value.
  mutable std::atomic<int> SlotsHint{0};
  // The same for the texts, arrays, links and handed objects, which are kept apart from the numbers.
  mutable std::atomic<int> ValuesHint{0};

  int PropertyIndex(const QString& name) const { return Index.value(name, -1); }
  const TPropertyDef* Property(const QString& name) const {
    const int i = PropertyIndex(name);
    return i < 0 ? nullptr : &Properties[i];
  }
  bool MayBeOwnedBy(const QString& ownerKey) const { return Owners.contains(ownerKey); }
};

class TKindBuilder;

// All declared kinds. The standard kinds are declared on first use.
class TKindRegistry {
public:
  static TKindRegistry& Instance();

  // Declares a kind; a key declared twice is an internal fault and raises.
  TKindBuilder Declare(const QString& key, const QString& role);
  // Extends a declared kind (the calculation core adds result properties this way).
  TKindBuilder Extend(const QString& key);

  const TKindDef* Find(const QString& key) const;
  // Raises the kernel's text for an unknown kind.
  const TKindDef& Get(const QString& key) const;
  // The named kind whose prefix starts the name, longest prefix first; null when none.
  const TKindDef* KindOfName(const QString& name) const;
  QStringList Keys() const;  // in declaration order

  void SetStandardValue(const QString& kind, const QString& property, TStandardValueFn fn);

  // Counts the changes to what kinds can hold (kinds, owners, sub-objects, handed objects).
  int Revision() const { return mRevision.load(std::memory_order_acquire); }

private:
  TKindRegistry() = default;
  void Changed() { mRevision.fetch_add(1, std::memory_order_acq_rel); }
  friend class TKindBuilder;
  friend class TKindReach;
  QVector<std::shared_ptr<TKindDef>> mKinds;
  QHash<QString, std::shared_ptr<TKindDef>> mByKey;
  std::atomic<int> mRevision{0};
};

// Fluent declaration of one kind. The property setters apply to the property declared last.
class TKindBuilder {
public:
  TKindBuilder(TKindRegistry& registry, TKindDef& kind) : mRegistry(registry), mKind(kind) {}

  TKindBuilder& Prefix(const QString& prefix);
  TKindBuilder& Owners(const QStringList& ownerKeys);
  TKindBuilder& Standalone();
  TKindBuilder& ZoneLinks();
  TKindBuilder& Sub(const QString& role, const QString& kind);
  TKindBuilder& Op(const QString& operation);

  TKindBuilder& Single(const QString& name, double def = 0, const QString& unit = {});
  TKindBuilder& Int(const QString& name, int def = 0);
  TKindBuilder& Bool(const QString& name, bool def = false);
  TKindBuilder& Text(const QString& name, const QString& def = {});
  TKindBuilder& Array(const QString& name, int length, const QString& unit = {});
  TKindBuilder& Link(const QString& name, const QStringList& targetKinds = {});
  TKindBuilder& Obj(const QString& name, const QStringList& targetKinds);
  TKindBuilder& List(const QString& name, const QStringList& targetKinds);

  // Valid range of the last property (Single, Integer, array items).
  TKindBuilder& Range(double min, double max);
  // The word messages use for the last property.
  TKindBuilder& Caption(const QString& caption);
  // The last property is an optional value with its standard-value switch.
  TKindBuilder& Optional();
  // The last property is written by the calculation.
  TKindBuilder& Result();
  // Several single-precision results at once.
  TKindBuilder& Results(const QStringList& names, const QString& unit = {});

  // Copies the properties, sub-objects and operations of another declared kind.
  TKindBuilder& Like(const QString& kindKey);

private:
  TPropertyDef& Add(const QString& name, TValueType type);
  TPropertyDef& Last();
  void NoteValueType(TValueType type);
  TKindRegistry& mRegistry;
  TKindDef& mKind;
};

}  // namespace kernel
