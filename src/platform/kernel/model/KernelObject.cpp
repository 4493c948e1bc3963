#include "kernel/model/KernelObject.h"

#include <algorithm>
#include <cmath>

#include "kernel/model/KernelBuilding.h"
#include "kernel/model/KernelCatalog.h"
#include "kernel/model/KernelError.h"
#include "kernel/model/KernelKindReach.h"

namespace kernel {

namespace {

QHash<QString, TOperationFn>& OperationHandlers() {
  static QHash<QString, TOperationFn> handlers;
  return handlers;
}

QString HandlerKey(const QString& kind, const QString& operation) { return kind + QLatin1Char('|') + operation; }

}  // namespace

void SetOperationHandler(const QString& kind, const QString& operation, TOperationFn fn) {
  OperationHandlers().insert(HandlerKey(kind, operation), std::move(fn));
}

namespace {

template <class T>
void DestroyIn(void* data, std::pmr::memory_resource* memory) {
  static_cast<T*>(data)->~T();
  memory->deallocate(data, sizeof(T), alignof(T));
}

}  // namespace

template <>
constexpr TValueType TKernelObject::TypeOf<QString>() { return TValueType::Text; }
template <>
constexpr TValueType TKernelObject::TypeOf<TKernelObject::TLinkData>() { return TValueType::Link; }
template <>
constexpr TValueType TKernelObject::TypeOf<TKernelObjectPtr>() { return TValueType::Object; }
template <>
constexpr TValueType TKernelObject::TypeOf<QVector<TKernelObjectPtr>>() { return TValueType::ObjectList; }

float* TKernelObject::TValue::Items(std::pmr::memory_resource* memory, int size) {
  if (!Data && size > 0) {
    Data = memory->allocate(static_cast<size_t>(size) * sizeof(float), alignof(float));
    Count = static_cast<std::uint32_t>(size);
  }
  return Items();
}

void TKernelObject::TValue::Release(std::pmr::memory_resource* memory) {
  if (!Data) return;
  switch (Type) {
    case TValueType::Text:
      DestroyIn<QString>(Data, memory);
      break;
    case TValueType::SingleArray:
      memory->deallocate(Data, Count * sizeof(float), alignof(float));
      break;
    case TValueType::Link:
      DestroyIn<TLinkData>(Data, memory);
      break;
    case TValueType::Object:
      DestroyIn<TKernelObjectPtr>(Data, memory);
      break;
    case TValueType::ObjectList:
      DestroyIn<QVector<TKernelObjectPtr>>(Data, memory);
      break;
    default:
      break;
  }
  Data = nullptr;
  Count = 0;
}

TKernelObject::TKernelObject(const TKindDef& kind, const QString& name, const QString& description, TKernelArena* arena)
    : mKind(&kind), mArena(arena) {
  if (!name.isEmpty()) SetOwnName(name);
  if (!description.isEmpty()) Extra().Description = description;
}

TKernelObject::~TKernelObject() { ReleaseContent(); }

void TKernelObject::ReleaseContent() {
  std::pmr::memory_resource* memory = ListMemory();
  if (mExtra) {
    mExtra->~TExtra();
    memory->deallocate(mExtra, sizeof(TExtra), alignof(TExtra));
    mExtra = nullptr;
  }
  mSubs.Free(memory);
  // In an arena, an object whose kind holds no texts, links or handed objects has nothing to give
  // back value by value: its arrays go with the arena's blocks.
  if (!mArena || mKind->HoldsTextsOrObjects)
    for (TValue& v : mValues) v.Release(memory);
  mValues.Free(memory);
  mSlots.Free(memory);
  if (mName) {
    mName->~QString();
    memory->deallocate(mName, sizeof(QString), alignof(QString));
    mName = nullptr;
  }
}

const QString TKernelObject::kNoName;

void TKernelObject::SetOwnName(const QString& name) {
  if (!mName && name.isEmpty()) return;
  if (mName)
    *mName = name;
  else
    mName = new (ListMemory()->allocate(sizeof(QString), alignof(QString))) QString(name);
}

namespace {

// An object of the model as Make hands it out: object and reference count in one allocation.
struct TMadeObject final : TKernelObject {
  TMadeObject(const TKindDef& kind, const QString& name, const QString& description, TKernelArena* arena)
      : TKernelObject(kind, name, description, arena) {}
};

}  // namespace

TKernelObjectPtr TKernelObject::Make(const TKindDef& kind, const QString& name, const QString& description,
                                     TKernelArena* arena) {
  if (!kind.Prefix.isEmpty() && !name.startsWith(kind.Prefix))
    KernelFail(QStringLiteral("Der Name \"%1\" passt nicht zur Objektart \"%2\".").arg(name, kind.Key));
  TKernelObjectPtr object =
      arena ? std::allocate_shared<TMadeObject>(TArenaAllocator<TMadeObject>(arena), kind, name, description, arena)
            : std::make_shared<TMadeObject>(kind, name, description, nullptr);
  object->CreateSubObjects();
  return object;
}

TKernelObjectPtr TKernelObject::New(const QString& kind, const QString& name, const QString& description) {
  const TKindDef& def = TKindRegistry::Instance().Get(kind);
  if (!def.Standalone)
    KernelFail(QStringLiteral("Ein Objekt der Art \"%1\" kann nicht einzeln angelegt werden.").arg(kind));
  return Make(def, name, description);
}

const TKernelObjectPtr& TKernelObject::SubAt(int i) const {
  // A kind extended after this object was made may declare more sub-objects.
  if (mSubs.size() <= static_cast<size_t>(i)) mSubs.GrowTo(ListMemory(), static_cast<size_t>(mKind->SubObjects.size()));
  TKernelObjectPtr& sub = mSubs[static_cast<size_t>(i)];
  if (!sub) {
    TKernelObjectPtr made = Make(TKindRegistry::Instance().Get(mKind->SubObjects[i].Kind), QString(), QString(), mArena);
    made->mOwner = const_cast<TKernelObject*>(this)->weak_from_this();
    sub = std::move(made);
  }
  return sub;
}

TDIN18599Building* TKernelObject::Building() {
  TKernelObject* o = this;
  while (o) {
    if (auto* b = dynamic_cast<TDIN18599Building*>(o)) return b;
    auto owner = o->mOwner.lock();
    o = owner.get();
  }
  return nullptr;
}

const TDIN18599Building* TKernelObject::Building() const { return const_cast<TKernelObject*>(this)->Building(); }

QString TKernelObject::ObjectID() const {
  QStringList parts;
  const TKernelObject* o = this;
  std::shared_ptr<TKernelObject> keep;
  while (o) {
    // The building itself is not part of the identifier of its objects.
    if (dynamic_cast<const TDIN18599Building*>(o) && o != this) break;
    parts.prepend(o->KeyOrName());
    keep = o->mOwner.lock();
    o = keep.get();
  }
  return parts.join(QLatin1Char('/'));
}

void TKernelObject::Fail(const QString& text) const { KernelFail(text); }

void TKernelObject::SetName(const QString& name) {
  if (mOwner.lock())
    Fail(QStringLiteral("Der Name von \"%1\" kann nicht mehr geändert werden.").arg(NameRef()));
  if (!mKind->Prefix.isEmpty() && !name.startsWith(mKind->Prefix))
    Fail(QStringLiteral("Der Name \"%1\" passt nicht zur Objektart \"%2\".").arg(name, mKind->Key));
  SetOwnName(name);
}

TKernelObject::TExtra& TKernelObject::Extra() {
  if (!mExtra) mExtra = new (ListMemory()->allocate(sizeof(TExtra), alignof(TExtra))) TExtra();
  return *mExtra;
}

void TKernelObject::SetDescription(const QString& description) {
  if (mExtra || !description.isEmpty()) Extra().Description = description;
}

QVector<TZoneLink> TKernelObject::ZoneLinks() const { return mExtra ? mExtra->ZoneLinks : QVector<TZoneLink>(); }

QString TKernelObject::Who() const {
  if (mExtra && !mExtra->Description.isEmpty()) return mExtra->Description;
  return KeyOrName();
}

int TKernelObject::InvokeCount(const QString& operation) const {
  const int at = mKind->Operations.indexOf(operation);
  return mExtra && at >= 0 && at < mExtra->Invoked.size() ? mExtra->Invoked[at] : 0;
}

void TKernelObject::AddChild(const TKernelObjectPtr& child) {
  // A few children are found by a look at each; a hash pays only for many (it takes room for
  // dozens of entries at once).
  constexpr int kIndexFrom = 8;
  TExtra& extra = Extra();
  extra.Children.append(child);
  if (!extra.ChildIndex.isEmpty()) {
    extra.ChildIndex.insert(child->NameRef(), child);
  } else if (extra.Children.size() > kIndexFrom) {
    for (const auto& c : extra.Children) extra.ChildIndex.insert(c->NameRef(), c);
  }
}

// --- children ---------------------------------------------------------------------------------

TKernelObjectPtr TKernelObject::Create(const QString& kind, const QString& name, const QString& description) {
  const TKindDef& def = TKindRegistry::Instance().Get(kind);
  if (!def.MayBeOwnedBy(mKind->Key))
    Fail(QStringLiteral("Ein Objekt der Art \"%1\" kann nicht unter \"%2\" angelegt werden.").arg(kind, KeyOrName()));
  if (name.isEmpty()) Fail(QStringLiteral("Ein Objekt der Art \"%1\" braucht einen Namen.").arg(kind));
  if (Find(kind, name)) Fail(QStringLiteral("Das Objekt \"%1\" existiert bereits.").arg(name));
  TKernelObjectPtr child = Make(def, name, description, mArena);
  child->mOwner = weak_from_this();
  AddChild(child);
  RegisterInBuilding(child);
  return child;
}

TKernelObjectPtr TKernelObject::Find(const QString& kind, const QString& name) const {
  if (!mExtra) return nullptr;
  if (mExtra->ChildIndex.isEmpty()) {
    for (const auto& c : mExtra->Children)
      if (c->NameRef() == name && c->mKind->Key == kind) return c;
    return nullptr;
  }
  for (auto it = mExtra->ChildIndex.constFind(name); it != mExtra->ChildIndex.cend() && it.key() == name; ++it)
    if ((*it)->mKind->Key == kind) return *it;
  return nullptr;
}

void TKernelObject::RegisterInBuilding(const TKernelObjectPtr& object) {
  TDIN18599Building* building = Building();
  if (!building || !object) return;
  if (!object->NameRef().isEmpty()) building->IndexName(object);
  for (const auto& o : object->FindBelow({}))
    if (!o->NameRef().isEmpty()) building->IndexName(o);
}

TKernelObjectPtr TKernelObject::Get(const QString& kind, const QString& name) const {
  TKernelObjectPtr c = Find(kind, name);
  if (!c) Fail(QStringLiteral("Das Objekt \"%1\" wurde in \"%2\" nicht gefunden.").arg(name, KeyOrName()));
  return c;
}

QVector<TKernelObjectPtr> TKernelObject::Children(const QString& kind) const {
  if (!mExtra) return {};
  if (kind.isEmpty()) return mExtra->Children;
  QVector<TKernelObjectPtr> out;
  for (const auto& c : mExtra->Children)
    if (c->mKind->Key == kind) out.append(c);
  return out;
}

bool TKernelObject::RemoveChild(const TKernelObjectPtr& child) {
  const int i = mExtra ? mExtra->Children.indexOf(child) : -1;
  if (i < 0) return false;
  mExtra->Children.removeAt(i);
  if (!mExtra->ChildIndex.isEmpty()) mExtra->ChildIndex.remove(child->NameRef(), child);
  if (TDIN18599Building* building = Building()) {
    building->UnindexName(child);
    for (const auto& o : child->FindBelow({})) building->UnindexName(o);
  }
  child->mOwner.reset();
  return true;
}

void TKernelObject::CollectBelow(const TKindReach* reach, const QString& name, QVector<TKernelObjectPtr>& out) const {
  // With kinds to look for, a part that cannot hold them is left out unvisited.
  auto visit = [&](const TKernelObjectPtr& o) {
    if (!o || (reach && !reach->AtOrBelow(*o->mKind))) return;
    if ((!reach || reach->Is(*o->mKind)) && (name.isEmpty() || o->NameRef() == name)) out.append(o);
    o->CollectBelow(reach, name, out);
  };
  for (size_t i = 0; i < mSubs.size(); ++i)
    if (!reach || reach->InSub(*mKind, static_cast<int>(i))) visit(mSubs[i]);
  if (mExtra && (!reach || reach->InChildren(*mKind)))
    for (const auto& c : mExtra->Children) visit(c);
  if (reach && !reach->InHanded(*mKind)) return;
  for (int i = 0; i < mSlots.size(); ++i) {
    const TValueType type = mKind->Properties[i].Type;
    if (type == TValueType::Object) {
      if (const auto* object = ValueIfAny<TKernelObjectPtr>(i)) visit(*object);
    } else if (type == TValueType::ObjectList) {
      if (const auto* list = ValueIfAny<QVector<TKernelObjectPtr>>(i))
        for (const auto& o : *list) visit(o);
    }
  }
}

QVector<TKernelObjectPtr> TKernelObject::FindBelow(const QStringList& kinds, const QString& name) const {
  QVector<TKernelObjectPtr> out;
  const std::shared_ptr<const TKindReach> reach = kinds.isEmpty() ? nullptr : TKindReach::Of(kinds);
  CollectBelow(reach.get(), name, out);
  return out;
}

// --- sub-objects ------------------------------------------------------------------------------

TKernelObjectPtr TKernelObject::SubPtr(const QString& role) const { return SubAt(SubIndex(role)); }

TKernelObject& TKernelObject::Sub(const QString& role) const { return *SubAt(SubIndex(role)); }

TKernelObject* TKernelObject::SubIfMade(const QString& role) const {
  const size_t i = static_cast<size_t>(SubIndex(role));
  return i < mSubs.size() ? mSubs[i].get() : nullptr;
}

int TKernelObject::SubIndex(const QString& role) const {
  const auto& subs = mKind->SubObjects;
  for (int i = 0; i < subs.size(); ++i)
    if (subs[i].Role == role) return i;
  Fail(QStringLiteral("Das Objekt \"%1\" hat kein Unterobjekt \"%2\".").arg(Who(), role));
}

bool TKernelObject::HasSub(const QString& role) const {
  for (const auto& s : mKind->SubObjects)
    if (s.Role == role) return true;
  return false;
}

// --- values -----------------------------------------------------------------------------------

const TPropertyDef& TKernelObject::Property(const QString& property, TValueType type, int* index) const {
  const int i = mKind->PropertyIndex(property);
  if (i < 0) Fail(QStringLiteral("Das Objekt \"%1\" hat keine Eigenschaft \"%2\".").arg(Who(), property));
  const TPropertyDef& def = mKind->Properties[i];
  if (def.Type != type)
    Fail(QStringLiteral("Die Eigenschaft \"%2\" des Objekts \"%1\" ist vom Typ %3, nicht %4.")
             .arg(Who(), property, ValueTypeText(def.Type), ValueTypeText(type)));
  if (index) *index = i;
  return def;
}

TKernelObject::TCell& TKernelObject::Slot(int index) {
  // The first value takes room for as many cells as an object of the kind has held so far.
  std::atomic<int>& hint = mKind->SlotsHint;
  TCell& cell = mSlots.At(ListMemory(), index, hint.load(std::memory_order_relaxed));
  if (mSlots.size() > hint.load(std::memory_order_relaxed)) hint.store(mSlots.size(), std::memory_order_relaxed);
  return cell;
}

TKernelObject::TValue& TKernelObject::ValueOf(int index, TValueType type) {
  TCell& cell = Slot(index);
  if (cell.Value == 0) {
    // As with the cells: room for as many as an object of the kind has held, taken at once (the
    // arena keeps every list a growing list leaves behind).
    std::atomic<int>& hint = mKind->ValuesHint;
    if (mValues.empty()) mValues.Reserve(ListMemory(), static_cast<size_t>(std::max(1, hint.load(std::memory_order_relaxed))));
    mValues.EmplaceBack(ListMemory()).Type = type;
    cell.Value = static_cast<std::uint32_t>(mValues.size());
    if (static_cast<int>(cell.Value) > hint.load(std::memory_order_relaxed))
      hint.store(static_cast<int>(cell.Value), std::memory_order_relaxed);
  }
  return mValues[cell.Value - 1];
}

template <class T>
T& TKernelObject::ValueOf(int index) {
  TValue& value = ValueOf(index, TypeOf<T>());
  if (!value.Data) value.Data = new (ListMemory()->allocate(sizeof(T), alignof(T))) T();
  return *static_cast<T*>(value.Data);
}

template <class T>
const T* TKernelObject::ValueIfAny(int index) const {
  const TCell* cell = mSlots.CellIfAny(index);
  if (!cell || cell->Value == 0) return nullptr;
  const TValue& value = mValues[cell->Value - 1];
  return value.Type == TypeOf<T>() ? static_cast<const T*>(value.Data) : nullptr;
}

const TKernelObject::TValue* TKernelObject::ArrayIfAny(int index) const {
  const TCell* cell = mSlots.CellIfAny(index);
  if (!cell || cell->Value == 0) return nullptr;
  const TValue& value = mValues[cell->Value - 1];
  return value.Type == TValueType::SingleArray ? &value : nullptr;
}

double TKernelObject::NumberValue(const TPropertyDef& def, int index) const {
  // A number's cell exists once the number was set.
  const bool set = mSlots.IsSet(index);
  bool standard = !set;
  if (!def.StandardSwitch.isEmpty()) {
    const int si = mKind->PropertyIndex(def.StandardSwitch);
    standard = !mSlots.IsSet(si) ? true : NumberIn(*mSlots.CellIfAny(si), mKind->Properties[si].Type) != 0;
  }
  if (!standard) return set ? NumberIn(*mSlots.CellIfAny(index), def.Type) : def.Default;
  auto it = mKind->Standards.find(def.Name);
  if (it != mKind->Standards.end()) return (*it)(*this);
  return def.Default;
}

void TKernelObject::SetNumber(const QString& property, TValueType type, double value, bool asResult) {
  int i = 0;
  const TPropertyDef& def = Property(property, type, &i);
  if (def.IsResult && !asResult)
    Fail(QStringLiteral("Die Eigenschaft \"%2\" des Objekts \"%1\" ist ein Ergebnis und kann nicht gesetzt werden.").arg(Who(), property));
  if (!std::isfinite(value))
    Fail(QStringLiteral("Ungültiger Wert für \"%2\" des Objekts \"%1\".").arg(Who(), def.Caption.isEmpty() ? property : def.Caption));
  if (value < def.Min - 1e-6 || value > def.Max + 1e-6)
    Fail(QStringLiteral("Der Wert %3 für \"%2\" des Objekts \"%1\" liegt außerhalb des zulässigen Bereichs (%4 bis %5).")
             .arg(Who(), def.Caption.isEmpty() ? property : def.Caption, KernelNumber(value), KernelNumber(def.Min),
                  KernelNumber(def.Max)));
  TCell& cell = Slot(i);
  mSlots.MarkSet(i, true);
  // A Single arrives as the float it is stored as, an Integer or Boolean as a whole number.
  if (def.Type == TValueType::Single)
    cell.Single = static_cast<float>(value);
  else
    cell.Whole = static_cast<std::int32_t>(value);
}

void TKernelObject::SetSingle(const QString& property, double value) {
  SetNumber(property, TValueType::Single, static_cast<float>(value), false);
}

float TKernelObject::GetSingle(const QString& property) const {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::Single, &i);
  return static_cast<float>(NumberValue(def, i));
}

void TKernelObject::SetInteger(const QString& property, int value) { SetNumber(property, TValueType::Integer, value, false); }

int TKernelObject::GetInteger(const QString& property) const {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::Integer, &i);
  return static_cast<int>(std::lround(NumberValue(def, i)));
}

void TKernelObject::SetBool(const QString& property, bool value) { SetNumber(property, TValueType::Boolean, value ? -1 : 0, false); }

bool TKernelObject::GetBool(const QString& property) const { return GetBoolRaw(property) != 0; }

qint16 TKernelObject::GetBoolRaw(const QString& property) const {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::Boolean, &i);
  return NumberValue(def, i) != 0 ? -1 : 0;
}

void TKernelObject::SetText(const QString& property, const QString& value) {
  int i = 0;
  Property(property, TValueType::Text, &i);
  Slot(i);
  mSlots.MarkSet(i, true);
  ValueOf<QString>(i) = value;
}

QString TKernelObject::GetText(const QString& property) const {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::Text, &i);
  const QString* text = ValueIfAny<QString>(i);
  return text && mSlots.IsSet(i) ? *text : def.DefaultText;
}

void TKernelObject::SetArray(const QString& property, const QVector<float>& values) {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::SingleArray, &i);
  const QString who = Who();
  if (values.size() != def.ArrayLength)
    Fail(QStringLiteral("Die Eigenschaft \"%2\" des Objekts \"%1\" erwartet %3 Werte, nicht %4.")
             .arg(who, property)
             .arg(def.ArrayLength)
             .arg(values.size()));
  for (float v : values)
    if (!std::isfinite(v) || v < def.Min - 1e-6 || v > def.Max + 1e-6)
      Fail(QStringLiteral("Der Wert %3 für \"%2\" des Objekts \"%1\" liegt außerhalb des zulässigen Bereichs (%4 bis %5).")
               .arg(who, def.Caption.isEmpty() ? property : def.Caption, KernelNumber(v), KernelNumber(def.Min), KernelNumber(def.Max)));
  Slot(i);
  mSlots.MarkSet(i, true);
  std::copy(values.begin(), values.end(), ValueOf(i, TValueType::SingleArray).Items(ListMemory(), def.ArrayLength));
}

QVector<float> TKernelObject::GetArray(const QString& property) const {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::SingleArray, &i);
  const TValue* array = ArrayIfAny(i);
  if (array && mSlots.IsSet(i)) return QVector<float>(array->Items(), array->Items() + array->Size());
  return QVector<float>(def.ArrayLength, static_cast<float>(def.Default));
}

void TKernelObject::SetArrayItem(const QString& property, int index, double value) {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::SingleArray, &i);
  if (index < 0 || index >= def.ArrayLength)
    Fail(QStringLiteral("Index %3 für \"%2\" des Objekts \"%1\" außerhalb von 0 bis %4.")
             .arg(KeyOrName(), property)
             .arg(index)
             .arg(def.ArrayLength - 1));
  // Monthly values are written item by item: a valid item changes the stored array in place (its
  // other items were checked when they were set); otherwise the whole-array path checks and reports.
  const float item = static_cast<float>(value);
  auto* array = const_cast<TValue*>(ArrayIfAny(i));
  if (array && mSlots.IsSet(i) && array->Size() == def.ArrayLength && std::isfinite(item) && item >= def.Min - 1e-6 &&
      item <= def.Max + 1e-6) {
    array->Items()[index] = item;
    return;
  }
  QVector<float> values = GetArray(property);
  values[index] = item;
  SetArray(property, values);
}

float TKernelObject::GetArrayItem(const QString& property, int index) const {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::SingleArray, &i);
  if (index < 0 || index >= def.ArrayLength)
    Fail(QStringLiteral("Index %3 für \"%2\" des Objekts \"%1\" außerhalb von 0 bis %4.")
             .arg(KeyOrName(), property)
             .arg(index)
             .arg(def.ArrayLength - 1));
  const TValue* array = ArrayIfAny(i);
  if (array && mSlots.IsSet(i) && array->Size() == def.ArrayLength) return array->Items()[index];
  return GetArray(property)[index];
}

void TKernelObject::SetUserValue(const QString& property, double value) {
  const TPropertyDef* def = mKind->Property(property);
  const QString who = KeyOrName();
  if (!def) Fail(QStringLiteral("Das Objekt \"%1\" hat keine Eigenschaft \"%2\".").arg(who, property));
  if (def->StandardSwitch.isEmpty())
    Fail(QStringLiteral("Die Eigenschaft \"%2\" des Objekts \"%1\" hat keinen Standardwert-Schalter.").arg(who, property));
  if (def->Type == TValueType::Integer)
    SetInteger(property, static_cast<int>(std::lround(value)));
  else
    SetSingle(property, value);
  SetBool(def->StandardSwitch, false);
}

void TKernelObject::UseStandard(const QString& property, bool useStandard) {
  const TPropertyDef* def = mKind->Property(property);
  const QString who = KeyOrName();
  if (!def) Fail(QStringLiteral("Das Objekt \"%1\" hat keine Eigenschaft \"%2\".").arg(who, property));
  if (def->StandardSwitch.isEmpty())
    Fail(QStringLiteral("Die Eigenschaft \"%2\" des Objekts \"%1\" hat keinen Standardwert-Schalter.").arg(who, property));
  SetBool(def->StandardSwitch, useStandard);
}

bool TKernelObject::UsesStandard(const QString& property) const {
  const TPropertyDef* def = mKind->Property(property);
  const QString who = KeyOrName();
  if (!def) Fail(QStringLiteral("Das Objekt \"%1\" hat keine Eigenschaft \"%2\".").arg(who, property));
  if (def->StandardSwitch.isEmpty()) return false;
  return GetBool(def->StandardSwitch);
}

bool TKernelObject::IsSet(const QString& property) const {
  const int i = mKind->PropertyIndex(property);
  const QString who = KeyOrName();
  if (i < 0) Fail(QStringLiteral("Das Objekt \"%1\" hat keine Eigenschaft \"%2\".").arg(who, property));
  return mSlots.IsSet(i);
}

// --- links and handed objects ------------------------------------------------------------------

void TKernelObject::SetLink(const QString& property, const QString& targetName) {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::Link, &i);
  Slot(i);
  if (targetName.isEmpty()) {
    mSlots.MarkSet(i, false);
    ValueOf<TLinkData>(i) = TLinkData();
    return;
  }
  const QString who = KeyOrName();
  const TDIN18599Building* building = Building();
  if (!building)
    Fail(QStringLiteral("Das Objekt \"%1\" gehört zu keinem Gebäude; \"%2\" kann nicht verknüpft werden.").arg(who, targetName));
  QVector<TKernelObjectPtr> found = building->FindNamed(def.TargetKinds, targetName);
  if (found.isEmpty()) found = TKernelCatalog::Instance().Find(def.TargetKinds, targetName);
  if (found.isEmpty())
    Fail(QStringLiteral("Das Objekt \"%1\" verweist mit \"%2\" auf \"%3\", das im Gebäude nicht vorhanden ist.").arg(who, property, targetName));
  if (found.size() > 1)
    Fail(QStringLiteral("Das Objekt \"%1\" verweist mit \"%2\" auf \"%3\", das im Gebäude mehrfach vorhanden ist.").arg(who, property, targetName));
  mSlots.MarkSet(i, true);
  ValueOf<TLinkData>(i) = TLinkData{targetName, found.first()};
}

QString TKernelObject::GetLink(const QString& property) const {
  int i = 0;
  Property(property, TValueType::Link, &i);
  const TLinkData* link = ValueIfAny<TLinkData>(i);
  return link ? link->Name : QString();
}

TKernelObjectPtr TKernelObject::LinkTarget(const QString& property) const {
  int i = 0;
  Property(property, TValueType::Link, &i);
  const TLinkData* link = ValueIfAny<TLinkData>(i);
  return link ? link->Target.lock() : nullptr;
}

void TKernelObject::Adopt(const TKernelObjectPtr& object) {
  if (object && !object->mOwner.lock()) {
    object->mOwner = weak_from_this();
    RegisterInBuilding(object);
  }
}

void TKernelObject::SetObject(const QString& property, const TKernelObjectPtr& object) {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::Object, &i);
  const QString who = KeyOrName();
  if (object && !def.TargetKinds.isEmpty() && !def.TargetKinds.contains(object->KindKey()))
    Fail(QStringLiteral("Das Objekt \"%1\" nimmt für \"%2\" kein Objekt der Art \"%3\" an.").arg(who, property, object->KindKey()));
  Slot(i);
  mSlots.MarkSet(i, object != nullptr);
  ValueOf<TKernelObjectPtr>(i) = object;
  Adopt(object);
}

TKernelObjectPtr TKernelObject::GetObject(const QString& property) const {
  int i = 0;
  Property(property, TValueType::Object, &i);
  const TKernelObjectPtr* object = ValueIfAny<TKernelObjectPtr>(i);
  return object ? *object : nullptr;
}

void TKernelObject::AddToList(const QString& property, const TKernelObjectPtr& object) {
  int i = 0;
  const TPropertyDef& def = Property(property, TValueType::ObjectList, &i);
  const QString who = KeyOrName();
  if (!object) Fail(QStringLiteral("Dem Objekt \"%1\" wurde für \"%2\" kein Objekt übergeben.").arg(who, property));
  if (!def.TargetKinds.isEmpty() && !def.TargetKinds.contains(object->KindKey()))
    Fail(QStringLiteral("Das Objekt \"%1\" nimmt für \"%2\" kein Objekt der Art \"%3\" an.").arg(who, property, object->KindKey()));
  Slot(i);
  mSlots.MarkSet(i, true);
  ValueOf<QVector<TKernelObjectPtr>>(i).append(object);
  Adopt(object);
}

void TKernelObject::ClearList(const QString& property) {
  int i = 0;
  Property(property, TValueType::ObjectList, &i);
  ValueOf<QVector<TKernelObjectPtr>>(i).clear();
}

QVector<TKernelObjectPtr> TKernelObject::GetList(const QString& property) const {
  int i = 0;
  Property(property, TValueType::ObjectList, &i);
  const auto* list = ValueIfAny<QVector<TKernelObjectPtr>>(i);
  return list ? *list : QVector<TKernelObjectPtr>();
}

// --- monthly values ---------------------------------------------------------------------------

void TKernelObject::SetItem(int month, double value) { SetArrayItem(QStringLiteral("afItem"), month, value); }

float TKernelObject::Item(int month) const { return GetArrayItem(QStringLiteral("afItem"), month); }

// --- zones ------------------------------------------------------------------------------------

void TKernelObject::LinkZone(const QString& zoneName, double share) {
  const QString who = KeyOrName();
  if (!mKind->ZoneLinks) Fail(QStringLiteral("Das Objekt \"%1\" kann keiner Zone zugeordnet werden.").arg(who));
  const TDIN18599Building* building = Building();
  TKernelObjectPtr zone = building ? building->FindZone(zoneName) : nullptr;
  if (!zone) Fail(QStringLiteral("Die Zone \"%1\" ist im Gebäude nicht vorhanden.").arg(zoneName));
  if (!std::isfinite(share) || share < 0 || share > 1.000001)
    Fail(QStringLiteral("Der Anteil %2 der Zone \"%1\" liegt außerhalb des zulässigen Bereichs (0 bis 1).").arg(zoneName, KernelNumber(share)));
  for (auto& l : Extra().ZoneLinks) {
    if (l.ZoneName == zoneName) {
      l.Share = static_cast<float>(share);
      return;
    }
  }
  Extra().ZoneLinks.append({zoneName, zone, static_cast<float>(share)});
}

// --- operations -------------------------------------------------------------------------------

void TKernelObject::Invoke(const QString& operation) {
  if (!mKind->Operations.contains(operation))
    Fail(QStringLiteral("Das Objekt \"%1\" kennt die Operation \"%2\" nicht.").arg(KeyOrName(), operation));
  QVector<int>& invoked = Extra().Invoked;
  const int at = mKind->Operations.indexOf(operation);
  if (invoked.size() <= at) invoked.resize(mKind->Operations.size());
  invoked[at] += 1;
  auto it = OperationHandlers().find(HandlerKey(mKind->Key, operation));
  if (it != OperationHandlers().end()) (*it)(*this);
}

void TKernelObject::SetResultSingle(const QString& property, double value) {
  SetNumber(property, TValueType::Single, static_cast<float>(value), true);
}

void TKernelObject::SetResultInteger(const QString& property, int value) { SetNumber(property, TValueType::Integer, value, true); }

void TKernelObject::SetResultBool(const QString& property, bool value) {
  SetNumber(property, TValueType::Boolean, value ? -1 : 0, true);
}

void TKernelObject::CopyContentFrom(const TKernelObject& src) {
  if (src.mExtra) {
    Extra().Description = src.mExtra->Description;
    mExtra->Invoked = src.mExtra->Invoked;
    mExtra->ZoneLinks = src.mExtra->ZoneLinks;
  } else if (mExtra) {
    mExtra->Description.clear();
    mExtra->Invoked.clear();
    mExtra->ZoneLinks.clear();
  }
  auto copyOf = [this](const TKernelObjectPtr& o) -> TKernelObjectPtr {
    if (!o) return nullptr;
    TKernelObjectPtr c = Make(*o->mKind, o->NameRef(), QString(), mArena);
    c->mOwner = weak_from_this();
    c->CopyContentFrom(*o);
    return c;
  };
  std::pmr::memory_resource* memory = ListMemory();
  mSlots.CopyFrom(memory, src.mSlots);
  for (TValue& v : mValues) v.Release(memory);
  mValues.Clear();
  mValues.Reserve(memory, src.mValues.size());
  // A handed object owned elsewhere (a climate of the method parameters) stays shared.
  auto owned = [&src](const TKernelObjectPtr& o) { return o && o->mOwner.lock().get() == &src; };
  auto make = [memory](TValue& value, auto made) -> decltype(made)& {
    using T = decltype(made);
    value.Data = new (memory->allocate(sizeof(T), alignof(T))) T(std::move(made));
    return *static_cast<T*>(value.Data);
  };
  for (const TValue& v : src.mValues) {
    TValue& copied = mValues.EmplaceBack(memory);
    copied.Type = v.Type;
    if (!v.Data) continue;
    switch (v.Type) {
      case TValueType::Link:
        // The target is found again within the copy (Relink).
        make(copied, TLinkData{static_cast<const TLinkData*>(v.Data)->Name, {}});
        break;
      case TValueType::Object: {
        const TKernelObjectPtr& object = *static_cast<const TKernelObjectPtr*>(v.Data);
        make(copied, owned(object) ? copyOf(object) : object);
        break;
      }
      case TValueType::ObjectList: {
        const auto& list = *static_cast<const QVector<TKernelObjectPtr>*>(v.Data);
        QVector<TKernelObjectPtr> objects;
        objects.reserve(list.size());
        for (const auto& o : list) objects.append(owned(o) ? copyOf(o) : o);
        make(copied, std::move(objects));
        break;
      }
      case TValueType::SingleArray:
        // The items go into this object's memory.
        std::copy(v.Items(), v.Items() + v.Size(), copied.Items(memory, v.Size()));
        break;
      default:
        make(copied, QString(*static_cast<const QString*>(v.Data)));
        break;
    }
  }
  for (size_t i = 0; i < src.mSubs.size(); ++i)
    if (src.mSubs[i]) SubAt(static_cast<int>(i))->CopyContentFrom(*src.mSubs[i]);
  if (mExtra) {
    mExtra->Children.clear();
    mExtra->ChildIndex.clear();
  }
  if (src.mExtra) {
    for (const auto& c : src.mExtra->Children) AddChild(copyOf(c));
  }
}

void TKernelObject::Relink() {
  const TDIN18599Building* building = Building();
  for (int i = 0; i < mSlots.size(); ++i) {
    // Only a text, an array, a link or handed objects keep a value's position in their cell.
    if (mKind->Properties[i].Type < TValueType::Text || mSlots.CellIfAny(i)->Value == 0) continue;
    TValue& v = mValues[mSlots.CellIfAny(i)->Value - 1];
    if (!v.Data) continue;
    if (v.Type == TValueType::Link) {
      auto* link = static_cast<TLinkData*>(v.Data);
      if (mKind->Properties[i].Type == TValueType::Link && !link->Name.isEmpty() && building) {
        auto found = building->FindNamed(mKind->Properties[i].TargetKinds, link->Name);
        if (found.isEmpty()) found = TKernelCatalog::Instance().Find(mKind->Properties[i].TargetKinds, link->Name);
        link->Target = found.isEmpty() ? std::weak_ptr<TKernelObject>() : found.first();
      }
    } else if (v.Type == TValueType::Object) {
      auto* object = static_cast<TKernelObjectPtr*>(v.Data);
      if (*object && (*object)->mOwner.lock().get() == this) (*object)->Relink();
    } else if (v.Type == TValueType::ObjectList) {
      auto* list = static_cast<QVector<TKernelObjectPtr>*>(v.Data);
      for (const auto& o : *list)
        if (o->mOwner.lock().get() == this) o->Relink();
    }
  }
  if (mExtra)
    for (auto& z : mExtra->ZoneLinks) z.Zone = building ? building->FindZone(z.ZoneName) : nullptr;
  for (const auto& s : mSubs)
    if (s) s->Relink();
  if (mExtra)
    for (const auto& c : mExtra->Children) c->Relink();
}

QStringList TKernelObject::Dump() const {
  QStringList lines;
  for (int i = 0; i < mKind->Properties.size(); ++i) {
    const TPropertyDef& def = mKind->Properties[i];
    QString value;
    switch (def.Type) {
      case TValueType::Single:
      case TValueType::Integer:
      case TValueType::Boolean:
        value = KernelNumber(NumberValue(def, i));
        break;
      case TValueType::Text:
        value = GetText(def.Name);
        break;
      case TValueType::SingleArray: {
        QStringList items;
        for (float f : GetArray(def.Name)) items << KernelNumber(f);
        value = items.join(QLatin1Char(';'));
        break;
      }
      case TValueType::Link:
        value = GetLink(def.Name);
        break;
      case TValueType::Object: {
        auto o = GetObject(def.Name);
        value = o ? o->ObjectID() : QString();
        break;
      }
      case TValueType::ObjectList:
        value = QString::number(GetList(def.Name).size());
        break;
    }
    lines << def.Name + QLatin1Char('=') + value;
  }
  return lines;
}

}  // namespace kernel
