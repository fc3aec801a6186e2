// One pass over the text. It looks at runs of characters that may stand in a host name; what follows a run
// decides what it is: "://" a URL with scheme, "@" the local part of an e-mail address, anything else perhaps
// a bare domain. Every run is judged once and every URL is read once from its first character to its last, so
// the cost is linear in the text; what is not a link is turned down by looking at a bounded number of
// characters.

#include <QUrl>
#include <algorithm>

#include "suggest/detect/detect.h"
#include "suggest/detect/domain_names.h"
#include "suggest/detect/step_counter.h"
#include "suggest/detect/token_scan.h"
#include "suggest/detect/url_extent.h"
#include "suggest/detect/url_host.h"
#include "suggest/detect/word_set.h"

namespace lumeno::detect {

namespace {

using namespace Qt::StringLiterals;
using namespace scan;

/// Nobody opens a longer URL, and building one costs time and memory.
constexpr qsizetype longestUrl = 8192;
constexpr qsizetype longestLocalPart = 64;
constexpr qsizetype longestScheme = 20;
/// A host name with some punctuation around it.
constexpr qsizetype longestRun = 300;
/// Only the first links matter to anybody who asks; the cap bounds the cost of long lists of links.
constexpr int mostOfAKind = 1000;

const WordSet& hierarchicalSchemes() {
  static const WordSet set{
      u"http https ftp ftps sftp ssh file smb afp nfs dav davs webdav webcal webcals git svn irc ircs "
      u"ldap ldaps news nntp telnet gopher gemini rtsp rtmp mms vnc rdp feed ws wss steam spotify zoommtg "
      u"msteams slack vscode obsidian notion discord tg whatsapp ipfs ipns"_s};
  return set;
}

/// Schemes whose URL is an application's own command: what follows need not look like a host.
const WordSet& applicationSchemes() {
  static const WordSet set{
      u"steam spotify zoommtg msteams slack vscode obsidian notion discord tg whatsapp ipfs ipns"_s};
  return set;
}

class LinkScanner {
 public:
  explicit LinkScanner(QStringView text) : text_(text) {}

  std::vector<LinkMatch> run() {
    qsizetype i = 0;
    while (i < text_.size() && (webLinks_ < mostOfAKind || mailLinks_ < mostOfAKind)) {
      const qsizetype runEnd = hostRunEnd(text_, i);
      i = runEnd > i ? afterRun(i, runEnd) : afterOther(i);
    }
    countSteps(static_cast<std::uint64_t>(i));
    return std::move(matches_);
  }

 private:
  /// Where to go on after the run [start, end).
  qsizetype afterRun(qsizetype start, qsizetype end) {
    const char16_t next = unitAt(text_, end);
    if (next == u':') {
      if (unitAt(text_, end + 1) == u'/' && unitAt(text_, end + 2) == u'/') return withScheme(start, end);
      if (const qsizetype after = withoutSlashes(start, end); after > 0) return after;
    }
    if (next == u'@') return end;
    return bareDomain(start, end);
  }

  qsizetype afterOther(qsizetype i) {
    if (text_[i] == u'@') {
      if (const qsizetype after = email(i); after > i) return after;
    }
    return i + unitCount(codePointAt(text_, i));
  }

  /// A URL whose scheme ends the run that stops at `colon` ("://" follows).
  qsizetype withScheme(qsizetype runStart, qsizetype colon) {
    const qsizetype body = colon + 3;
    qsizetype start = colon;
    while (start > runStart && colon - start < longestScheme && isAsciiLetter(text_[start - 1].unicode()))
      --start;
    const QStringView scheme = text_.sliced(start, colon - start);
    if (!hierarchicalSchemes().contains(scheme)) return afterUnknownScheme(body);
    const char16_t opening = unitAt(text_, start - 1);
    if (applicationSchemes().contains(scheme) || scheme.compare("file"_L1, Qt::CaseInsensitive) == 0) {
      const qsizetype end = urlTailEnd(text_, body, opening);
      if (end > body) add(start, end, {});
      return std::max(end, body);
    }
    const qsizetype hostEnd = authorityEnd(text_, body);
    if (hostEnd <= body) return body;
    const qsizetype end = urlEndAfterHost(text_, hostEnd, opening);
    add(start, end, {});
    return end;
  }

  /// redis://user:secret@host: not a link, and neither are its parts.
  qsizetype afterUnknownScheme(qsizetype i) const {
    while (i < text_.size() && !isSpace(text_[i].unicode()) && text_[i] != u'"' && text_[i] != u'<') ++i;
    return i;
  }

  /// mailto:, magnet: and the like at the run that ends at `colon`; 0 when there is none.
  qsizetype withoutSlashes(qsizetype runStart, qsizetype colon) {
    const auto schemeIs = [&](QLatin1StringView name) {
      const qsizetype start = colon - name.size();
      return start >= runStart && hasAt(text_, start, name) &&
             (start == runStart || !isWordCharacter(codePointBefore(text_, start)));
    };
    if (schemeIs("mailto"_L1)) return mailto(colon - 6, colon + 1);
    if (schemeIs("magnet"_L1) && unitAt(text_, colon + 1) == u'?') {
      const qsizetype start = colon - 6;
      const qsizetype end = urlTailEnd(text_, colon + 1, unitAt(text_, start - 1));
      if (end > colon + 4) add(start, end, {});
      return end;
    }
    for (const QLatin1StringView name : {"sips"_L1, "sip"_L1, "xmpp"_L1}) {
      if (!schemeIs(name)) continue;
      const qsizetype end = addressEnd(colon + 1);
      if (end == 0) return 0;
      add(colon - name.size(), end, {});
      return end;
    }
    return 0;
  }

  /// The end of one or more addresses separated by commas, and of the query behind them.
  qsizetype mailto(qsizetype start, qsizetype body) {
    qsizetype end = addressEnd(body);
    if (end == 0) return body;
    while (unitAt(text_, end) == u',') {
      const qsizetype next = addressEnd(end + 1);
      if (next == 0) break;
      end = next;
    }
    if (unitAt(text_, end) == u'?') end = urlTailEnd(text_, end, unitAt(text_, start - 1));
    add(start, end, {});
    return end;
  }

  /// The end of the e-mail address that begins at `start`; 0 when there is none.
  qsizetype addressEnd(qsizetype start) {
    qsizetype i = start;
    while (i < text_.size() && i - start <= longestLocalPart) {
      const char32_t c = codePointAt(text_, i);
      if (!(c < 0x80 ? isLocalPartUnit(char16_t(c)) : isWordCharacter(c))) break;
      i += unitCount(c);
    }
    if (i == start || unitAt(text_, i) != u'@') return 0;
    return mailDomainEnd(i + 1);
  }

  qsizetype mailDomainEnd(qsizetype start) {
    const qsizetype end = validNameEnd(start, trimmedNameEnd(start, hostRunEnd(text_, start)));
    return end > 0 && isRegistrable(text_.sliced(start, end - start)) ? end : 0;
  }

  [[nodiscard]] qsizetype trimmedNameEnd(qsizetype start, qsizetype end) const {
    while (end > start && (text_[end - 1] == u'.' || text_[end - 1] == u'-' || text_[end - 1] == u'_')) --end;
    return end;
  }

  /// `end` when [start, end) is a domain, an earlier end when only its beginning is one ("example.com-based",
  /// "example.com.The next"), else 0.
  qsizetype validNameEnd(qsizetype start, qsizetype end) {
    const QStringView name = text_.sliced(start, end - start);
    if (name.size() > 253) return 0;
    if (hasTopLevelDomain(name, suffixes_)) return end;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0) return 0;
    const QStringView top = name.sliced(dot + 1);
    if (const qsizetype hyphen = top.indexOf(u'-'); hyphen > 0 && !top.startsWith("xn--"_L1)) {
      return hasTopLevelDomain(name.first(dot + 1 + hyphen), suffixes_) ? start + dot + 1 + hyphen : 0;
    }
    if (!top.isEmpty() && top[0].isUpper() && !name.first(dot).isEmpty() && name[dot - 1].isLower() &&
        hasTopLevelDomain(name.first(dot), suffixes_)) {
      return start + dot;
    }
    return 0;
  }

  /// The e-mail address around the "@" at `at`; the place to go on, or `at`.
  qsizetype email(qsizetype at) {
    qsizetype start = at;
    while (start > floor_ && at - start <= longestLocalPart) {
      const char32_t c = codePointBefore(text_, start);
      if (!(c < 0x80 ? isLocalPartUnit(char16_t(c)) : isWordCharacter(c) && !isUnspacedScript(c))) break;
      start -= unitCount(c);
    }
    countSteps(static_cast<std::uint64_t>(at - start));
    while (start < at && !isWordCharacter(codePointAt(text_, start)) && text_[start] != u'_') ++start;
    if (start == at || at - start > longestLocalPart || text_[at - 1] == u'.') return at;
    const qsizetype domain = at + 1;
    const qsizetype runEnd = std::max(hostRunEnd(text_, domain), domain);
    if (mailLinks_ >= mostOfAKind) return runEnd;
    const qsizetype end = mailDomainEnd(domain);
    if (end == 0 || isRemoteTarget(end) || isScaleSuffix(domain) || followsRemoteCommand(start))
      return runEnd;
    // A handle (@user@host), a path or a part of something longer is no address.
    const char16_t before = unitAt(text_, start - 1);
    const bool listed = before == u'/' && floor_ > 0 && floor_ == start - 1;
    if (before == u'@' || (before == u'/' && !listed) || before == u'\\' || unitAt(text_, end) == u'@')
      return runEnd;
    if (text_.sliced(start, at - start).contains(".."_L1)) return runEnd;
    add(start, end, u"mailto:"_s);
    return end;
  }

  /// user@host:path, which a colon and a blank ("write to a@b.com: …") is not.
  [[nodiscard]] bool isRemoteTarget(qsizetype end) const {
    constexpr QStringView closing = u")]},.;\"'>";
    const char16_t after = unitAt(text_, end + 1);
    return unitAt(text_, end) == u':' && after != 0 && !isSpace(after) && !closing.contains(QChar(after));
  }

  /// icon@2x.zip
  [[nodiscard]] bool isScaleSuffix(qsizetype domain) const {
    return isAsciiDigit(unitAt(text_, domain)) && asciiLower(unitAt(text_, domain + 1)) == u'x' &&
           unitAt(text_, domain + 2) == u'.';
  }

  /// "ssh user@host" names a login, not a mailbox.
  [[nodiscard]] bool followsRemoteCommand(qsizetype start) const {
    for (const QLatin1StringView command : {"ssh "_L1, "scp "_L1, "sftp "_L1, "rsync "_L1, "mosh "_L1}) {
      const qsizetype at = start - command.size();
      if (hasAt(text_, at, command) && !isWordCharacter(codePointBefore(text_, at))) return true;
    }
    return false;
  }

  /// A host without scheme in the run [start, end): www.…, a domain with a public suffix, or localhost with a
  /// port.
  qsizetype bareDomain(qsizetype start, qsizetype runEnd) {
    const QStringView run = text_.sliced(start, runEnd - start);
    const bool localHost =
        unitAt(text_, runEnd) == u':' && run.compare("localhost"_L1, Qt::CaseInsensitive) == 0;
    if (run.size() > longestRun || (!localHost && !run.contains(u'.'))) return runEnd;
    if (webLinks_ >= mostOfAKind) return runEnd;
    qsizetype nameStart = start;
    while (nameStart < runEnd && (text_[nameStart] == u'_' || text_[nameStart] == u'.')) ++nameStart;
    const char16_t opening = unitAt(text_, nameStart - 1);
    const bool leadingDot = nameStart > start && opening == u'.' && unitAt(text_, nameStart - 2) != u'.';
    if (leadingDot || text_.sliced(nameStart).startsWith(u'-')) return runEnd;
    const bool www = hasAt(text_, nameStart, "www."_L1);
    if (!mayPrecede(unitAt(text_, start - 1), unitAt(text_, start - 2), www)) return runEnd;
    const qsizetype trimmedEnd = trimmedNameEnd(nameStart, runEnd);
    if (localHost) return localhost(nameStart, trimmedEnd, opening);
    const qsizetype nameEnd = validNameEnd(nameStart, trimmedEnd);
    if (nameEnd == 0) return runEnd;
    const qsizetype end = urlEndAfterHost(text_, nameEnd, opening);
    if (unitAt(text_, end) == u'@') return runEnd;
    const DomainCandidate candidate{
        text_, nameStart, nameEnd,
        end > nameEnd && text_[end - 1] != u':' && text_.sliced(nameEnd, end - nameEnd).contains(u'/')};
    const bool wwwHost = www && text_.sliced(nameStart, nameEnd - nameStart).count(u'.') >= 2;
    if (!wwwHost && readsAsSomethingElse(candidate)) return std::max(runEnd, end);
    if (isRegistrable(candidate.name())) add(nameStart, end, u"http://"_s);
    return end;
  }

  qsizetype localhost(qsizetype start, qsizetype end, char16_t opening) {
    const qsizetype tailEnd = urlEndAfterHost(text_, end, opening);
    if (!isAsciiDigit(unitAt(text_, end + 1)) || tailEnd == end) return end;
    add(start, tailEnd, u"http://"_s);
    return tailEnd;
  }

  /// Whether a link without scheme may start behind `before` (and `earlier` before that).
  static bool mayPrecede(char16_t before, char16_t earlier, bool www) {
    switch (before) {
      case u'@':
      case u'/':
      case u'\\':
      case u'$':
      case u'%':
      case u'~':
        return false;
      case u'#':
      case u'=':
      case u'&':
      case u'+':
        return www;
      case u':':
        return earlier != u':';
      case u'\'':
        // "l'example.com" elides an article, "'example.com'" is quoted: both are fine.
      default:
        return true;
    }
  }

  void add(qsizetype start, qsizetype end, const QString& prefix) {
    if (end - start > longestUrl) return;
    if (!isCharacterBoundary(text_, start) || !isCharacterBoundary(text_, end)) return;
    QUrl url(prefix + text_.sliced(start, end - start).toString(), QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty()) return;
    int& count = url.scheme() == "mailto"_L1 ? mailLinks_ : webLinks_;
    if (++count > mostOfAKind) return;
    floor_ = end;
    matches_.push_back({start, end - start, std::move(url)});
  }

  QStringView text_;
  PublicSuffixes suffixes_;
  std::vector<LinkMatch> matches_;
  qsizetype floor_ = 0;  // end of the last match: nothing reaches back behind it
  int webLinks_ = 0;
  int mailLinks_ = 0;
};

}  // namespace

std::vector<LinkMatch> links(QStringView text) {
  return LinkScanner(text).run();
}

}  // namespace lumeno::detect
