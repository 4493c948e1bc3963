#include "memtable/MemFilter.h"

#include "memtable/MemStore.h"
#include "memtable/MemTable.h"
#include "memtable/MemValue.h"

#include <vector>

namespace {

enum TTokKind { tkEnd, tkIdent, tkNumber, tkString, tkOp, tkLParen, tkRParen };

struct TToken {
  TTokKind Kind = tkEnd;
  QString Text;
  int Pos = 0;
};

EMemTableError SyntaxError(const QString& text, int pos, const QString& what) {
  return EMemTableError(QStringLiteral("Fehler im Filter \"%1\" an Position %2: %3")
                            .arg(text)
                            .arg(pos + 1)
                            .arg(what));
}

std::vector<TToken> Tokenize(const QString& s) {
  std::vector<TToken> out;
  int i = 0;
  const int n = s.size();
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
      continue;
    }
    TToken t;
    t.Pos = i;
    if (c == '(' || c == ')') {
      t.Kind = c == '(' ? tkLParen : tkRParen;
      t.Text = c;
      ++i;
    } else if (c == '\'' || c == '"') {
      t.Kind = tkString;
      ++i;
      bool closed = false;
      while (i < n) {
        if (s[i] == c) {
          if (i + 1 < n && s[i + 1] == c) {
            t.Text += c;
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        t.Text += s[i++];
      }
      if (!closed) throw SyntaxError(s, t.Pos, QStringLiteral("Text ohne Ende"));
    } else if (c == '[') {
      t.Kind = tkIdent;
      const int end = s.indexOf(']', i);
      if (end < 0) throw SyntaxError(s, t.Pos, QStringLiteral("\"]\" fehlt"));
      t.Text = s.mid(i + 1, end - i - 1);
      i = end + 1;
    } else if (c == '<' || c == '>' || c == '=' || c == '!') {
      t.Kind = tkOp;
      t.Text = c;
      ++i;
      if (i < n && (s[i] == '=' || (c == '<' && s[i] == '>'))) t.Text += s[i++];
      if (t.Text == QLatin1String("!")) throw SyntaxError(s, t.Pos, QStringLiteral("unbekannter Operator"));
    } else if (c.isDigit() || ((c == '-' || c == '+' || c == '.') && i + 1 < n && (s[i + 1].isDigit() || s[i + 1] == '.'))) {
      t.Kind = tkNumber;
      t.Text += s[i++];
      while (i < n && (s[i].isDigit() || s[i] == '.' || s[i] == 'e' || s[i] == 'E' ||
                       ((s[i] == '-' || s[i] == '+') && (s[i - 1] == 'e' || s[i - 1] == 'E'))))
        t.Text += s[i++];
    } else if (c.isLetter() || c == '_') {
      t.Kind = tkIdent;
      while (i < n && (s[i].isLetterOrNumber() || s[i] == '_')) t.Text += s[i++];
    } else {
      throw SyntaxError(s, i, QStringLiteral("unerwartetes Zeichen '%1'").arg(c));
    }
    out.push_back(t);
  }
  TToken end;
  end.Pos = n;
  out.push_back(end);
  return out;
}

enum TCmpOp { opEq, opNe, opLt, opGt, opLe, opGe };

}  // namespace

struct TMemFilter::TNode {
  enum TKind { nAnd, nOr, nNot, nCompare, nIsNull, nConst } Kind = nConst;
  std::unique_ptr<TNode> A, B;
  // operands: column >= 0 reads the record, else the constant
  int ColA = -1, ColB = -1;
  TFieldType TypeA = ftUnknown, TypeB = ftUnknown;
  QVariant ConstA, ConstB;
  TCmpOp Op = opEq;
  bool Negate = false;
  bool Prefix = false;  // ConstB is a prefix ("abc*")
  bool Value = false;

  bool Eval(const TMemRecord& r) const {
    switch (Kind) {
      case nAnd:
        return A->Eval(r) && B->Eval(r);
      case nOr:
        return A->Eval(r) || B->Eval(r);
      case nNot:
        return !A->Eval(r);
      case nConst:
        return Value;
      case nIsNull: {
        if (ColA >= 0) {
          const TMemCell& v = r.Values[ColA];
          return (v.IsNull() || (IsTextType(TypeA) && v.ToString().isEmpty())) != Negate;
        }
        const bool isNull = !ConstA.isValid() || ConstA.isNull() || (IsTextType(TypeA) && ConstA.toString().isEmpty());
        return isNull != Negate;
      }
      case nCompare: {
        const TFieldType type = ColA >= 0 ? TypeA : TypeB;
        int c = 0;
        if (ColA >= 0 && !Prefix) {
          // A stored value against a constant or another stored value, without making QVariants
          // of the numbers.
          const TMemCell& a = r.Values[ColA];
          if (!a.IsValid()) return false;
          if (ColB >= 0) {
            const TMemCell& b = r.Values[ColB];
            if (!b.IsValid()) return false;
            c = memvalue::Compare(type, a, b, false);
          } else {
            if (!ConstB.isValid()) return false;
            c = memvalue::Compare(type, a, ConstB, false);
          }
        } else {
          QVariant scratchA, scratchB;
          const QVariant& a = ColA >= 0 ? r.Values[ColA].Ref(scratchA) : ConstA;
          const QVariant& b = ColB >= 0 ? r.Values[ColB].Ref(scratchB) : ConstB;
          if (!a.isValid() || !b.isValid()) return false;
          if (Prefix) {
            const bool starts = a.toString().startsWith(b.toString());
            return Op == opEq ? starts : !starts;
          }
          c = memvalue::Compare(type, a, b, false);
        }
        switch (Op) {
          case opEq: return c == 0;
          case opNe: return c != 0;
          case opLt: return c < 0;
          case opGt: return c > 0;
          case opLe: return c <= 0;
          case opGe: return c >= 0;
        }
        return false;
      }
    }
    return false;
  }
};

namespace {

class TParser {
public:
  TParser(const QString& text, const TMemTable& table)
      : m_text(text), m_table(table), m_toks(Tokenize(text)) {}

  std::unique_ptr<TMemFilter::TNode> ParseAll() {
    auto n = ParseExpr();
    if (Peek().Kind != tkEnd) throw SyntaxError(m_text, Peek().Pos, QStringLiteral("unerwartetes \"%1\"").arg(Peek().Text));
    return n;
  }

private:
  using TNode = TMemFilter::TNode;
  const TToken& Peek() const { return m_toks[m_pos]; }
  TToken Take() { return m_toks[m_pos++]; }
  bool IsKeyword(const TToken& t, const char* kw) const {
    return t.Kind == tkIdent && t.Text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
  }

  std::unique_ptr<TNode> ParseExpr() {
    auto left = ParseTerm();
    while (IsKeyword(Peek(), "or")) {
      Take();
      auto n = std::make_unique<TNode>();
      n->Kind = TNode::nOr;
      n->A = std::move(left);
      n->B = ParseTerm();
      left = std::move(n);
    }
    return left;
  }

  std::unique_ptr<TNode> ParseTerm() {
    auto left = ParseFactor();
    while (IsKeyword(Peek(), "and")) {
      Take();
      auto n = std::make_unique<TNode>();
      n->Kind = TNode::nAnd;
      n->A = std::move(left);
      n->B = ParseFactor();
      left = std::move(n);
    }
    return left;
  }

  struct TOperand {
    int Column = -1;
    TFieldType Type = ftUnknown;
    QVariant Const;
    bool IsText = false;
  };

  TOperand ParseOperand() {
    const TToken t = Take();
    TOperand o;
    switch (t.Kind) {
      case tkString:
        o.Const = t.Text;
        o.IsText = true;
        return o;
      case tkNumber: {
        double d;
        if (!memvalue::ParseDotFloat(t.Text, d)) throw SyntaxError(m_text, t.Pos, QStringLiteral("ungültige Zahl"));
        o.Const = d;
        o.Type = ftFloat;
        return o;
      }
      case tkIdent: {
        if (IsKeyword(t, "true") || IsKeyword(t, "false")) {
          o.Const = IsKeyword(t, "true");
          o.Type = ftBoolean;
          return o;
        }
        if (IsKeyword(t, "null")) return o;
        const TMemField* f = m_table.FindField(t.Text);
        if (!f) throw EMemTableError(QStringLiteral("Filter \"%1\": Feld '%2' nicht gefunden.").arg(m_text, t.Text));
        o.Column = m_table.ColumnOf(f->Index());
        o.Type = f->DataType();
        return o;
      }
      default:
        throw SyntaxError(m_text, t.Pos, QStringLiteral("Wert oder Feld erwartet"));
    }
  }

  // A constant compared with a field takes the field's type.
  QVariant ConvertConst(const TOperand& c, TFieldType type) {
    if (!c.Const.isValid()) return {};
    try {
      return memvalue::ToCanonical(type, c.Const, QString());
    } catch (const EMemTableError&) {
      throw EMemTableError(QStringLiteral("Filter \"%1\": '%2' passt nicht zum Feldtyp.").arg(m_text, c.Const.toString()));
    }
  }

  std::unique_ptr<TNode> ParseFactor() {
    if (IsKeyword(Peek(), "not")) {
      Take();
      auto n = std::make_unique<TNode>();
      n->Kind = TNode::nNot;
      n->A = ParseFactor();
      return n;
    }
    if (Peek().Kind == tkLParen) {
      Take();
      auto n = ParseExpr();
      if (Peek().Kind != tkRParen) throw SyntaxError(m_text, Peek().Pos, QStringLiteral("\")\" fehlt"));
      Take();
      return n;
    }
    const TOperand a = ParseOperand();
    auto n = std::make_unique<TNode>();
    if (IsKeyword(Peek(), "is")) {
      Take();
      n->Kind = TNode::nIsNull;
      if (IsKeyword(Peek(), "not")) {
        Take();
        n->Negate = true;
      }
      if (!IsKeyword(Peek(), "null")) throw SyntaxError(m_text, Peek().Pos, QStringLiteral("NULL erwartet"));
      Take();
      n->ColA = a.Column;
      n->TypeA = a.Type;
      n->ConstA = a.Const;
      return n;
    }
    const TToken op = Take();
    if (op.Kind != tkOp) throw SyntaxError(m_text, op.Pos, QStringLiteral("Vergleich erwartet"));
    n->Kind = TNode::nCompare;
    if (op.Text == QLatin1String("=")) n->Op = opEq;
    else if (op.Text == QLatin1String("<>") || op.Text == QLatin1String("!=")) n->Op = opNe;
    else if (op.Text == QLatin1String("<")) n->Op = opLt;
    else if (op.Text == QLatin1String(">")) n->Op = opGt;
    else if (op.Text == QLatin1String("<=")) n->Op = opLe;
    else if (op.Text == QLatin1String(">=")) n->Op = opGe;
    else throw SyntaxError(m_text, op.Pos, QStringLiteral("unbekannter Operator"));
    TOperand b = ParseOperand();
    TOperand left = a;
    if (a.Column < 0 && b.Column >= 0) {  // constant op field: turn around
      std::swap(left, b);
      switch (n->Op) {
        case opLt: n->Op = opGt; break;
        case opGt: n->Op = opLt; break;
        case opLe: n->Op = opGe; break;
        case opGe: n->Op = opLe; break;
        default: break;
      }
    }
    n->ColA = left.Column;
    n->TypeA = left.Type;
    n->ColB = b.Column;
    n->TypeB = b.Type;
    if (left.Column >= 0 && b.Column < 0) {
      const bool prefix = b.IsText && IsTextType(left.Type) && b.Const.toString().endsWith('*') &&
                          (n->Op == opEq || n->Op == opNe);
      if (prefix) {
        n->Prefix = true;
        n->ConstB = b.Const.toString().chopped(1);
      } else {
        n->ConstB = ConvertConst(b, left.Type);
      }
    } else if (left.Column < 0) {
      // Two constants: compare as numbers when both are numbers, else as texts.
      n->ConstA = left.Const;
      n->ConstB = b.Const;
      n->TypeA = n->TypeB = (left.Type == ftFloat && b.Type == ftFloat) ? ftFloat : ftWideString;
    }
    return n;
  }

  const QString& m_text;
  const TMemTable& m_table;
  std::vector<TToken> m_toks;
  size_t m_pos = 0;
};

}  // namespace

TMemFilter::~TMemFilter() = default;

std::unique_ptr<TMemFilter> TMemFilter::Parse(const QString& text, const TMemTable& table) {
  std::unique_ptr<TMemFilter> f(new TMemFilter);
  if (text.trimmed().isEmpty()) {
    f->m_root = std::make_unique<TNode>();
    f->m_root->Kind = TNode::nConst;
    f->m_root->Value = true;
    return f;
  }
  TParser p(text, table);
  f->m_root = p.ParseAll();
  return f;
}

bool TMemFilter::Evaluate(const TMemRecord& record) const { return m_root->Eval(record); }
