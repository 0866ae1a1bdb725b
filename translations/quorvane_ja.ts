<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="LocalizedMenu.kFile">
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message id="LocalizedMenu.kFileClose">
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message id="LocalizedMenu.kEdit">
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message id="LocalizedMenu.kCut">
        <source>Cu&amp;t</source>
        <translation>カット(&amp;T)</translation>
    </message>
    <message id="LocalizedMenu.kCopy">
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message id="LocalizedMenu.kCopy_Name_value">
        <source>Copy - &amp;Name value</source>
        <translation>コピー - 名前の値(&amp;N)</translation>
    </message>
    <message id="LocalizedMenu.kPaste">
        <source>&amp;Paste</source>
        <translation>ペースト(&amp;P)</translation>
    </message>
    <message id="LocalizedMenu.kDelete">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="LocalizedMenu.kSelectAll">
        <source>Select &amp;All</source>
        <translation>すべてを選択(&amp;A)</translation>
    </message>
    <message id="LocalizedMenu.kWindow">
        <source>&amp;Window</source>
        <translation>ウインドウ(&amp;W)</translation>
    </message>
    <message id="LocalizedMenu.kMinimize">
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message id="LocalizedMenu.kZoom">
        <source>&amp;Zoom</source>
        <translation>拡大/縮小(&amp;Z)</translation>
    </message>
    <message id="LocalizedMenu.kAdjustPosition">
        <source>&amp;Adjust Position</source>
        <translation>位置を調整(&amp;A)</translation>
    </message>
    <message id="LocalizedMenu.kBringAllToFront">
        <source>&amp;Bring All to Front</source>
        <translation>すべてを手前に移動(&amp;B)</translation>
    </message>
    <message id="LocalizedMenu.kHelp">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="LocalizedMenu.kLang">
        <source>en</source>
        <translation>ja</translation>
    </message>
    <message id="AFDKO.kQuit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="RegExUtil.kAlert_Metacharacters">
        <source>Metacharacters ^ $ \b cannot be used alone.</source>
        <translation>メタ文字 ^ $ \b は単独では使えません。</translation>
    </message>
    <message id="Preferences.kError1">
        <source>Error 1: The configuration folder “%1” is not writeable: %2.</source>
        <translation>エラー 1: 構成フォルダ “%1” に書き込めません: %2。</translation>
    </message>
    <message id="Preferences.kError2">
        <source>Error 2: Could not create the settings folder “%1”: %2.</source>
        <translation>エラー 2: 設定フォルダ “%1” を作成できませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError3">
        <source>Error 3: The settings folder “%1” is not writeable: %2.</source>
        <translation>エラー 3: 設定フォルダ “%1” に書き込めません: %2。</translation>
    </message>
    <message id="Preferences.kError4">
        <source>Error 4: The settings file “%1” is not writeable: %2.</source>
        <translation>エラー 4: 設定ファイル “%1” に書き込めません: %2。</translation>
    </message>
    <message id="Preferences.kError5Read">
        <source>Error 5: The settings file “%1” could not be read: %2.</source>
        <translation>エラー 5: 設定ファイル “%1” を読み込めませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError5Remove">
        <source>Error 5: The settings file “%1” could not be deleted: %2.</source>
        <translation>エラー 5: 設定ファイル “%1” を削除できませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError6">
        <source>Error 6: The settings file “%1” is not valid JSON: %2.</source>
        <translation>エラー 6: 設定ファイル “%1” は正しい JSON ではありません: %2。</translation>
    </message>
    <message id="Preferences.kError7">
        <source>Error 7: The settings could not be saved to “%1”: %2.</source>
        <translation>エラー 7: 設定を “%1” に保存できませんでした: %2。</translation>
    </message>
    <message id="Preferences.kError8">
        <source>Error 8: The settings could not be written as JSON to “%1”: %2.</source>
        <translation>エラー 8: 設定を JSON として “%1” に書き出せませんでした: %2。</translation>
    </message>
    <message id="Preferences.kDefaultsNotSaved">
        <source>The default settings apply, and the settings of this session will not be saved.</source>
        <translation>既定の設定を使います。このセッションの設定は保存されません。</translation>
    </message>
    <message id="Preferences.kReadOnlySettingsApply">
        <source>Its settings apply, and the settings of this session will not be saved.</source>
        <translation>このファイルの設定を使います。このセッションの設定は保存されません。</translation>
    </message>
    <message id="Preferences.kBadFileKept">
        <source>The default settings apply. The file is left as it is; when the settings are next saved, it is renamed “%1” and a new one takes its place.</source>
        <translation>既定の設定を使います。ファイルはそのまま残し、次に設定を保存するときに “%1” に名前を変えて、新しいファイルを作ります。</translation>
    </message>
    <message id="Preferences.kOldFileUnchanged">
        <source>The settings file is left as it was.</source>
        <translation>設定ファイルは元のままです。</translation>
    </message>
    <message id="Preferences.kStoredSettingsStay">
        <source>The stored settings stay in use.</source>
        <translation>保存済みの設定をそのまま使います。</translation>
    </message>
    <message id="Preferences.kReasonReadOnly">
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message id="Preferences.kReasonNotObject">
        <source>it does not hold one JSON object</source>
        <translation>1 つの JSON オブジェクトではありません</translation>
    </message>
    <message id="Preferences.kReasonJson">
        <source>%1 at byte %2</source>
        <translation>%2 バイト目: %1</translation>
    </message>
    <message id="Preferences.kReasonTooLarge">
        <source>it is %1 bytes long, and a settings file may hold at most %2 bytes</source>
        <translation>%1 バイトあり、設定ファイルの上限 %2 バイトを超えています</translation>
    </message>
    <message id="Preferences.kReasonNoJsonForm">
        <source>the setting “%1” has no JSON form</source>
        <translation>設定 “%1” は JSON で表せません</translation>
    </message>
    <message id="Preferences.kReasonDirectory">
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなくフォルダです</translation>
    </message>
    <message id="Preferences.kReasonFifo">
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>通常のファイルではなく名前付きパイプ (FIFO) です</translation>
    </message>
    <message id="Preferences.kReasonDevice">
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message id="Preferences.kReasonSocket">
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message id="Preferences.kReasonNotRegular">
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>

    <message id="NameTable.kFontWithoutFullName">
        <source>Font %1 (no full name)</source>
        <translation>フォント %1（フルネームなし）</translation>
    </message>
    <message id="NameTable.kRepeatedFullName">
        <source>%1 (font %2)</source>
        <translation>%1（フォント %2）</translation>
    </message>
    <message id="SpotRunner.kNotStarted">
        <source>spot could not be started: %1</source>
        <translation>spot を起動できませんでした: %1</translation>
    </message>
    <message id="SpotRunner.kTookTooLong">
        <source>spot took longer than %1 s</source>
        <translation>spot の処理が %1 秒を超えました</translation>
    </message>
    <message id="SpotRunner.kPrintedTooMuch">
        <source>spot printed more than %1 MiB</source>
        <translation>spot の出力が %1 MiB を超えました</translation>
    </message>
    <message id="SpotRunner.kCrashed">
        <source>spot crashed</source>
        <translation>spot が異常終了しました</translation>
    </message>
    <message id="SpotRunner.kCrashedSaying">
        <source>spot crashed: %1</source>
        <translation>spot が異常終了しました: %1</translation>
    </message>
    <message id="SpotRunner.kNotAFontFile">
        <source>not a font file</source>
        <translation>フォントファイルではありません</translation>
    </message>
    <message id="SpotRunner.kExitStatus">
        <source>spot failed with exit status %1</source>
        <translation>spot が終了ステータス %1 で失敗しました</translation>
    </message>
    <message id="SpotRunner.kSpotSays">
        <source>spot: %1</source>
        <translation>spot: %1</translation>
    </message>
    <message id="FontDocument.kNotARegularFile">
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message id="FontDocument.kNoNameTable">
        <source>no name table</source>
        <translation>name テーブルがありません</translation>
    </message>
    <message id="Window1.kReading">
        <source>Reading “%1”…</source>
        <translation>「%1」を読み込み中…</translation>
    </message>
    <message id="Window1.kReloaded">
        <source>Reloaded</source>
        <translation>再読み込み済み</translation>
    </message>
    <message id="Window1.kGone">
        <source>File is gone</source>
        <translation>ファイルがありません</translation>
    </message>
    <message id="Window1.kGoneDetails">
        <source>“%1” is no longer in %2; the records shown are those last read.</source>
        <translation>「%1」は %2 にもうありません。表示中のレコードは最後に読み込んだものです。</translation>
    </message>
    <message id="Window1.kNotOpenedOne">
        <source>1 file not opened</source>
        <translation>未表示: 1 個</translation>
    </message>
    <message id="Window1.kNotOpened">
        <source>%1 files not opened</source>
        <translation>未表示: %1 個</translation>
    </message>
    <message id="Window1.kNotOpenedDetails">
        <source>One file is shown at a time. Not opened: %1</source>
        <translation>一度に表示できるファイルは 1 つです。開いていないファイル: %1</translation>
    </message>
    <message id="SingleInstance.kNoAnswer">
        <source>Quorvane is already running, but did not answer within %1 seconds (%2).</source>
        <translation>Quorvane はすでに起動していますが、%1 秒以内に応答しませんでした (%2)。</translation>
    </message>
    <message id="SingleInstance.kCannotListen">
        <source>Could not listen for other launches at %1: %2</source>
        <translation>%1 でほかの起動を待ち受けられませんでした: %2</translation>
    </message>
    <message id="SingleInstance.kNoPrivateFolder">
        <source>no folder there is the user&apos;s alone</source>
        <translation>ユーザー専用のフォルダーがありません</translation>
    </message>

    <message id="LocalizedMenu.kFileOpen">
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message id="Window1.kDecodeUnicode">
        <source>Decode Unicode</source>
        <translation>Unicode をデコード</translation>
    </message>
    <message id="Window1.kOneFont">
        <source>1 font</source>
        <translation>フォント 1 個</translation>
    </message>
    <message id="Window1.kIncludesFonts">
        <source>Includes %1 fonts</source>
        <translation>フォント %1 個</translation>
    </message>
    <message id="Window1.kDropHint">
        <source>Drop a font file here, or choose %1 ▸ %2</source>
        <translation>ここにフォントファイルをドロップするか、%1 ▸ %2 を選んでください</translation>
    </message>
    <message id="Window1.kCannotRead">
        <source>Could not read “%1”:
%2</source>
        <translation>「%1」を読み込めませんでした。
%2</translation>
    </message>
    <message id="Window1.kOpenTitle">
        <source>Open Font</source>
        <translation>フォントを開く</translation>
    </message>
    <message id="Window1.kFontFiles">
        <source>Font files</source>
        <translation>フォントファイル</translation>
    </message>
    <message id="Window1.kAllFiles">
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="NameListModel.kPlatformID">
        <source>Platform ID</source>
        <translation>プラットフォーム ID</translation>
    </message>
    <message id="NameListModel.kEncodingID">
        <source>Encoding ID</source>
        <translation>エンコーディング ID</translation>
    </message>
    <message id="NameListModel.kLanguageID">
        <source>Language ID</source>
        <translation>言語 ID</translation>
    </message>
    <message id="NameListModel.kNameID">
        <source>Name ID</source>
        <translation>名前 ID</translation>
    </message>
    <message id="NameListModel.kNameValue">
        <source>Name value</source>
        <translation>名前の値</translation>
    </message>
    <message id="App.kVersion">
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="App.kRights">
        <source>© 2026 The Quorvane developers</source>
        <translation>© 2026 Quorvane 開発者</translation>
    </message>

    <message id="RecordDetails.kTitle">
        <source>Name Record</source>
        <translation>名前レコード</translation>
    </message>
    <message id="RecordDetails.kRawValue">
        <source>As written by spot</source>
        <translation>spot の出力どおり</translation>
    </message>
    <message id="RecordDetails.kRecordTitle">
        <source>Name ID %1 — %2</source>
        <translation>名前 ID %1 — %2</translation>
    </message>
    <message id="Window1.kFontPopupLabel">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="Window1.kFindFieldName">
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message id="Window1.kFindPlaceholder">
        <source>Find in the shown records</source>
        <translation>表示中のレコードを検索</translation>
    </message>
    <message id="Window1.kFindCount">
        <source>%1 of %2 records</source>
        <translation>%2 件中 %1 件</translation>
    </message>
    <message id="LocalizedMenu.kFind">
        <source>&amp;Find…</source>
        <translation>検索(&amp;F)…</translation>
    </message>
    <message id="Window1.kFontPopupName">
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message id="Window1.kFontPopupDescription">
        <source>The font of the file whose name records are listed</source>
        <translation>名前レコードを一覧表示するファイル内のフォント</translation>
    </message>
    <message id="Window1.kRecordListName">
        <source>Name records</source>
        <translation>名前レコード</translation>
    </message>
    <message id="Window1.kSortBy">
        <source>Sort By</source>
        <translation>並べ替え</translation>
    </message>
    <message id="Window1.kSortAscending">
        <source>%1, Ascending</source>
        <translation>%1（昇順）</translation>
    </message>
    <message id="Window1.kSortDescending">
        <source>%1, Descending</source>
        <translation>%1（降順）</translation>
    </message>
    <message id="Window1.kRecordOrder">
        <source>Record Order</source>
        <translation>レコード順</translation>
    </message>

    <message id="LocalizedMenu.kCheckNameTable">
        <source>Chec&amp;k Name Table…</source>
        <translation>名前テーブルをチェック(&amp;K)…</translation>
    </message>
    <message id="NameProblemsDialog.kProblemText">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="NameProblemsDialog.kTitle">
        <source>Check Name Table</source>
        <translation>名前テーブルのチェック</translation>
    </message>
    <message id="NameProblemsDialog.kNoFont">
        <source>No font is shown. Open a font file to check its name table.</source>
        <translation>フォントが表示されていません。フォントファイルを開くと名前テーブルをチェックできます。</translation>
    </message>
    <message id="NameProblemsDialog.kNoProblems">
        <source>The name table of this font follows every rule.</source>
        <translation>このフォントの名前テーブルはすべての規則に従っています。</translation>
    </message>
    <message id="NameProblemsDialog.kCounts">
        <source>Errors: %1, warnings: %2.</source>
        <translation>エラー: %1 件、警告: %2 件。</translation>
    </message>
    <message id="NameProblemsDialog.kError">
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message id="NameProblemsDialog.kWarning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="NameProblemsDialog.kSeverityHeading">
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message id="NameProblemsDialog.kProblemHeading">
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message id="NameProblemsDialog.kListName">
        <source>Problems of the name table</source>
        <translation>名前テーブルの問題</translation>
    </message>
    <message id="NameChecker.kNameOrder">
        <source>Records must be sorted by platform, encoding, language and name ID; this one comes after a record it should precede.</source>
        <translation>レコードはプラットフォーム、エンコーディング、言語、名前 ID の順に並んでいなければなりません。このレコードは、後に来るべきレコードの後にあります。</translation>
    </message>
    <message id="NameChecker.kDuplicateRecord">
        <source>An earlier record has the same platform, encoding, language and name ID.</source>
        <translation>前のレコードとプラットフォーム、エンコーディング、言語、名前 ID が同じです。</translation>
    </message>
    <message id="NameChecker.kPSNameLength">
        <source>The PostScript name is %1 characters long; at most %2 are allowed.</source>
        <translation>PostScript 名が %1 文字あります。許されるのは %2 文字までです。</translation>
    </message>
    <message id="NameChecker.kPSNameChars">
        <source>The PostScript name holds “%1”; only printable ASCII 33–126 other than [ ] ( ) { } &lt; &gt; / % is allowed.</source>
        <translation>PostScript 名に「%1」が含まれています。使えるのは [ ] ( ) { } &lt; &gt; / % を除く印字可能な ASCII 33～126 だけです。</translation>
    </message>
    <message id="NameChecker.kPSNameConsistent">
        <source>The PostScript name “%1” differs from “%2” in an earlier record; it must be the same on every platform.</source>
        <translation>PostScript 名「%1」が前のレコードの「%2」と異なります。どのプラットフォームでも同じでなければなりません。</translation>
    </message>
    <message id="NameChecker.kMissingWindowsEnglish">
        <source>Name ID %1 (%2) is missing for Windows, Unicode BMP, English (United States).</source>
        <translation>Windows、Unicode BMP、英語 (アメリカ合衆国) の名前 ID %1 (%2) がありません。</translation>
    </message>
    <message id="NameChecker.kSubfamilyStyle">
        <source>The Windows subfamily name “%1” is not Regular, Italic, Bold or Bold Italic; other styles belong in name IDs 16 and 17.</source>
        <translation>Windows のサブファミリー名「%1」は Regular、Italic、Bold、Bold Italic のいずれでもありません。ほかのスタイルは名前 ID 16 と 17 に入れます。</translation>
    </message>
    <message id="NameChecker.kFamilyLength">
        <source>The family name is %1 characters long; at most %2 are advised.</source>
        <translation>ファミリー名が %1 文字あります。%2 文字までにすることが推奨されています。</translation>
    </message>
    <message id="NameChecker.kVersionFormat">
        <source>The version string “%1” does not begin with “Version ” and a number such as 1.000.</source>
        <translation>バージョン文字列「%1」が「Version 」と 1.000 のような数値で始まっていません。</translation>
    </message>
    <message id="NameChecker.kTypographicSame">
        <source>Name ID %1 repeats name ID %2; leave it out where it would be the same.</source>
        <translation>名前 ID %1 が名前 ID %2 と同じです。同じになる場合は省いてください。</translation>
    </message>
    <message id="NameChecker.kMacWindowsMismatch">
        <source>The Macintosh English record holds “%1” where the Windows English one holds “%2”.</source>
        <translation>Macintosh の英語レコードは「%1」ですが、Windows の英語レコードは「%2」です。</translation>
    </message>
    <message id="NameChecker.kValueWhitespace">
        <source>The value begins or ends with a space.</source>
        <translation>値が空白で始まるか終わっています。</translation>
    </message>
    <message id="NameChecker.kValueEmpty">
        <source>The value is empty.</source>
        <translation>値が空です。</translation>
    </message>
    <message id="NameChecker.kValueControl">
        <source>The value holds the control character U+%1.</source>
        <translation>値に制御文字 U+%1 が含まれています。</translation>
    </message>
    <message id="NameChecker.kValueSurrogate">
        <source>The value holds the surrogate \%1 without its partner.</source>
        <translation>値に対になっていないサロゲート \%1 が含まれています。</translation>
    </message>
    <message id="NameChecker.kUnknownLanguage">
        <source>Language ID %1 is not in Microsoft's list of Windows language IDs.</source>
        <translation>言語 ID %1 は Microsoft の Windows 言語 ID の一覧にありません。</translation>
    </message>
    <message id="NameChecker.kMacWindowsPostScriptFullName">
        <source>The Macintosh English record holds “%1” where the Windows English one holds the PostScript name “%2”, as OpenType 1.5 asked of CFF fonts; OpenType now wants the full name there.</source>
        <translation>Macintosh の英語レコードは「%1」ですが、Windows の英語レコードは PostScript 名「%2」です。これは OpenType 1.5 が CFF フォントに求めた形で、現在の OpenType はここにフルネームを求めます。</translation>
    </message>
    <message id="NameChecker.kTablesMissing">
        <source>The font has no %1 table; the rules that compare it with the names were skipped.</source>
        <translation>フォントに %1 テーブルがありません。名前と照合する規則は省略しました。</translation>
    </message>
    <message id="NameChecker.kTablesUnreadable">
        <source>head and OS/2 could not be read (%1); the rules that compare them with the names were skipped.</source>
        <translation>head と OS/2 を読めませんでした (%1)。名前と照合する規則は省略しました。</translation>
    </message>
    <message id="NameChecker.kHeadVersionMismatch">
        <source>head.fontRevision is %1 but the version string “%2” says %3.</source>
        <translation>head.fontRevision は %1 ですが、バージョン文字列「%2」は %3 です。</translation>
    </message>
    <message id="NameChecker.kStyleFlagsMismatch">
        <source>The subfamily name “%1” disagrees with the style bits: OS/2 fsSelection %2, head macStyle %3.</source>
        <translation>サブファミリー名「%1」がスタイルのビットと食い違っています: OS/2 fsSelection %2、head macStyle %3。</translation>
    </message>
    <message id="NameChecker.kFullNameFamilyPrefix">
        <source>The full name “%1” does not begin with the family name “%2” (name ID %3).</source>
        <translation>フルネーム「%1」がファミリー名「%2」(名前 ID %3) で始まっていません。</translation>
    </message>
    <message id="NameChecker.kFamilyStyleLength">
        <source>“%1” (name IDs %4 and %5) is %2 characters long; at most %3 are advised.</source>
        <translation>「%1」(名前 ID %4 と %5) は %2 文字です。%3 文字以内が推奨されます。</translation>
    </message>
    <message id="FamilyChecker.kDuplicateFullName">
        <source>%1 fonts have the full name “%2”; a menu can show only one of them.</source>
        <translation>%1 個のフォントのフルネームが「%2」です。メニューにはそのうち 1 つしか表示できません。</translation>
    </message>
    <message id="FamilyChecker.kDuplicatePSName">
        <source>%1 fonts have the PostScript name “%2”; printers and documents tell fonts apart by it.</source>
        <translation>%1 個のフォントの PostScript 名が「%2」です。プリンターや文書はこの名前でフォントを区別します。</translation>
    </message>
    <message id="FamilyChecker.kTooManyLinked">
        <source>%1 fonts share the family name “%2” (name ID 1); only four (Regular, Italic, Bold, Bold Italic) can be linked under one.</source>
        <translation>%1 個のフォントがファミリー名「%2」(名前 ID 1) を共有しています。1 つのファミリー名にリンクできるのは 4 つ (Regular、Italic、Bold、Bold Italic) までです。</translation>
    </message>
    <message id="FamilyChecker.kSameStyleBits">
        <source>%1 fonts of the family name “%2” (name ID 1) have the same style bits (%3); each linked style needs its own.</source>
        <translation>ファミリー名「%2」(名前 ID 1) の %1 個のフォントが同じスタイルのビット (%3) を持っています。リンクされる各スタイルには別々のビットが必要です。</translation>
    </message>
    <message id="FamilyChecker.kNameConsistent">
        <source>The family is spelled %1 across its fonts; it should be spelled one way.</source>
        <translation>このファミリーはフォントによって %1 と綴られています。綴りは 1 つに揃えてください。</translation>
    </message>
    <message id="FamilyChecker.kVersionMismatch">
        <source>The fonts of the family have different versions: %1.</source>
        <translation>ファミリーのフォントのバージョンが異なります: %1。</translation>
    </message>
    <message id="NameTableCheck.kFamilyProblem">
        <source>%1 Fonts: %2.</source>
        <translation>%1 フォント: %2。</translation>
    </message>
    <message id="NameMeanings.kReserved">
        <source>reserved</source>
        <translation>予約済み</translation>
    </message>
    <message id="NameMeanings.kFontSpecificName">
        <source>font-specific name</source>
        <translation>フォント固有の名前</translation>
    </message>
    <message id="NameMeanings.kUnknownPlatform">
        <source>unknown platform</source>
        <translation>不明なプラットフォーム</translation>
    </message>
    <message id="NameMeanings.kUnknownEncoding">
        <source>unknown encoding</source>
        <translation>不明なエンコーディング</translation>
    </message>
    <message id="NameMeanings.kUnknownLanguage">
        <source>unknown language</source>
        <translation>不明な言語</translation>
    </message>
    <message id="NameMeanings.kUnknownNameID">
        <source>unknown name ID</source>
        <translation>不明な名前 ID</translation>
    </message>
    <message id="NameMeanings.kLanguageTagRecord">
        <source>language given by language-tag record %1</source>
        <translation>言語タグレコード %1 で指定される言語</translation>
    </message>
    <message id="NameMeanings.kNoLanguage">
        <source>no particular language</source>
        <translation>特定の言語なし</translation>
    </message>
    <message id="NameMeanings.kWindowsNTCompatibility">
        <source>Windows NT compatibility mapping</source>
        <translation>Windows NT 互換マッピング</translation>
    </message>
    <message id="NameMeanings.kPlatform_0">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="NameMeanings.kPlatform_1">
        <source>Macintosh</source>
        <translation>Macintosh</translation>
    </message>
    <message id="NameMeanings.kPlatform_2">
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message id="NameMeanings.kPlatform_3">
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message id="NameMeanings.kPlatform_4">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_0">
        <source>Unicode 1.0 semantics (deprecated)</source>
        <translation>Unicode 1.0 準拠 (非推奨)</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_1">
        <source>Unicode 1.1 semantics (deprecated)</source>
        <translation>Unicode 1.1 準拠 (非推奨)</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_2">
        <source>ISO/IEC 10646 semantics (deprecated)</source>
        <translation>ISO/IEC 10646 準拠 (非推奨)</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_3">
        <source>Unicode 2.0 and later, BMP only</source>
        <translation>Unicode 2.0 以降、BMP のみ</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_4">
        <source>Unicode 2.0 and later, full repertoire</source>
        <translation>Unicode 2.0 以降、全レパートリー</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_5">
        <source>Unicode variation sequences</source>
        <translation>Unicode 異体字シーケンス</translation>
    </message>
    <message id="NameMeanings.kUnicodeEncoding_6">
        <source>Unicode full repertoire</source>
        <translation>Unicode 全レパートリー</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_0">
        <source>Roman</source>
        <translation>ローマン</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_1">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_2">
        <source>Chinese (Traditional)</source>
        <translation>中国語 (繁体字)</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_3">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_4">
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_5">
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_6">
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_7">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_8">
        <source>RSymbol</source>
        <translation>RSymbol</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_9">
        <source>Devanagari</source>
        <translation>デーヴァナーガリー</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_10">
        <source>Gurmukhi</source>
        <translation>グルムキー</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_11">
        <source>Gujarati</source>
        <translation>グジャラート</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_12">
        <source>Oriya</source>
        <translation>オリヤー</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_13">
        <source>Bengali</source>
        <translation>ベンガル</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_14">
        <source>Tamil</source>
        <translation>タミル</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_15">
        <source>Telugu</source>
        <translation>テルグ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_16">
        <source>Kannada</source>
        <translation>カンナダ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_17">
        <source>Malayalam</source>
        <translation>マラヤーラム</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_18">
        <source>Sinhalese</source>
        <translation>シンハラ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_19">
        <source>Burmese</source>
        <translation>ビルマ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_20">
        <source>Khmer</source>
        <translation>クメール</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_21">
        <source>Thai</source>
        <translation>タイ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_22">
        <source>Laotian</source>
        <translation>ラオ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_23">
        <source>Georgian</source>
        <translation>ジョージア</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_24">
        <source>Armenian</source>
        <translation>アルメニア</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_25">
        <source>Chinese (Simplified)</source>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_26">
        <source>Tibetan</source>
        <translation>チベット</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_27">
        <source>Mongolian</source>
        <translation>モンゴル</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_28">
        <source>Geez</source>
        <translation>ゲエズ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_29">
        <source>Slavic</source>
        <translation>スラブ</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_30">
        <source>Vietnamese</source>
        <translation>ベトナム</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_31">
        <source>Sindhi</source>
        <translation>シンド</translation>
    </message>
    <message id="NameMeanings.kMacEncoding_32">
        <source>Uninterpreted</source>
        <translation>解釈なし</translation>
    </message>
    <message id="NameMeanings.kIsoEncoding_0">
        <source>7-bit ASCII</source>
        <translation>7 ビット ASCII</translation>
    </message>
    <message id="NameMeanings.kIsoEncoding_1">
        <source>ISO 10646</source>
        <translation>ISO 10646</translation>
    </message>
    <message id="NameMeanings.kIsoEncoding_2">
        <source>ISO 8859-1</source>
        <translation>ISO 8859-1</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_0">
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_1">
        <source>Unicode BMP</source>
        <translation>Unicode BMP</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_2">
        <source>Shift JIS</source>
        <translation>シフト JIS</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_3">
        <source>PRC</source>
        <translation>中国 (PRC)</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_4">
        <source>Big5</source>
        <translation>Big5</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_5">
        <source>Wansung</source>
        <translation>Wansung</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_6">
        <source>Johab</source>
        <translation>Johab</translation>
    </message>
    <message id="NameMeanings.kWindowsEncoding_10">
        <source>Unicode full repertoire</source>
        <translation>Unicode 全レパートリー</translation>
    </message>
    <message id="NameMeanings.kNameID_0">
        <source>Copyright notice</source>
        <translation>著作権表示</translation>
    </message>
    <message id="NameMeanings.kNameID_1">
        <source>Font family name</source>
        <translation>フォントファミリー名</translation>
    </message>
    <message id="NameMeanings.kNameID_2">
        <source>Font subfamily name</source>
        <translation>フォントサブファミリー名</translation>
    </message>
    <message id="NameMeanings.kNameID_3">
        <source>Unique font identifier</source>
        <translation>フォント固有の識別子</translation>
    </message>
    <message id="NameMeanings.kNameID_4">
        <source>Full font name</source>
        <translation>フォントのフルネーム</translation>
    </message>
    <message id="NameMeanings.kNameID_5">
        <source>Version string</source>
        <translation>バージョン文字列</translation>
    </message>
    <message id="NameMeanings.kNameID_6">
        <source>PostScript name</source>
        <translation>PostScript 名</translation>
    </message>
    <message id="NameMeanings.kNameID_7">
        <source>Trademark</source>
        <translation>商標</translation>
    </message>
    <message id="NameMeanings.kNameID_8">
        <source>Manufacturer name</source>
        <translation>製造元名</translation>
    </message>
    <message id="NameMeanings.kNameID_9">
        <source>Designer</source>
        <translation>デザイナー</translation>
    </message>
    <message id="NameMeanings.kNameID_10">
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message id="NameMeanings.kNameID_11">
        <source>URL of the vendor</source>
        <translation>ベンダーの URL</translation>
    </message>
    <message id="NameMeanings.kNameID_12">
        <source>URL of the designer</source>
        <translation>デザイナーの URL</translation>
    </message>
    <message id="NameMeanings.kNameID_13">
        <source>License description</source>
        <translation>ライセンスの説明</translation>
    </message>
    <message id="NameMeanings.kNameID_14">
        <source>License information URL</source>
        <translation>ライセンス情報の URL</translation>
    </message>
    <message id="NameMeanings.kNameID_16">
        <source>Typographic family name</source>
        <translation>タイポグラフィック・ファミリー名</translation>
    </message>
    <message id="NameMeanings.kNameID_17">
        <source>Typographic subfamily name</source>
        <translation>タイポグラフィック・サブファミリー名</translation>
    </message>
    <message id="NameMeanings.kNameID_18">
        <source>Compatible full name (Macintosh only)</source>
        <translation>互換フルネーム (Macintosh のみ)</translation>
    </message>
    <message id="NameMeanings.kNameID_19">
        <source>Sample text</source>
        <translation>サンプルテキスト</translation>
    </message>
    <message id="NameMeanings.kNameID_20">
        <source>PostScript CID findfont name</source>
        <translation>PostScript CID findfont 名</translation>
    </message>
    <message id="NameMeanings.kNameID_21">
        <source>WWS family name</source>
        <translation>WWS ファミリー名</translation>
    </message>
    <message id="NameMeanings.kNameID_22">
        <source>WWS subfamily name</source>
        <translation>WWS サブファミリー名</translation>
    </message>
    <message id="NameMeanings.kNameID_23">
        <source>Light background palette</source>
        <translation>明るい背景用パレット</translation>
    </message>
    <message id="NameMeanings.kNameID_24">
        <source>Dark background palette</source>
        <translation>暗い背景用パレット</translation>
    </message>
    <message id="NameMeanings.kNameID_25">
        <source>Variations PostScript name prefix</source>
        <translation>バリエーション PostScript 名の接頭辞</translation>
    </message>

    <message id="AFDKO.kNoSpot">
        <source>There is no spot.</source>
        <translation>spot がありません。</translation>
    </message>
    <message id="AFDKO.kNoFileRequired">
        <source>Quit because there is no file required: install the afdko-bin package.</source>
        <translation>必要なファイルがないため終了します。afdko-bin パッケージをインストールしてください。</translation>
    </message>
    <message id="AFDKO.kNoSpotIn">
        <source>There is no spot in %1: install the afdko-bin package.</source>
        <translation>%1 に spot がありません。afdko-bin パッケージをインストールしてください。</translation>
    </message>
    <message id="CommandLine.kDescription">
        <source>Shows the naming table of OpenType and TrueType fonts and font collections.</source>
        <translation>OpenType と TrueType のフォントおよびフォントコレクションの name テーブルを表示します。</translation>
    </message>
    <message id="CommandLine.kFontArgument">
        <source>Font files to open, as if dropped on the window together.</source>
        <translation>開くフォントファイル。ウインドウにまとめてドロップしたときと同じように扱います。</translation>
    </message>
    <message id="SpotRunner.kTruncated">
        <source>the font is cut short: the file ends before its tables do</source>
        <translation>フォントが途中で切れています（テーブルの途中でファイルが終わっています）</translation>
    </message>
    <message id="FontDocument.kEmptyFile">
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message id="RecordCellAccessible.kSortedAscending">
        <source>Sorted in ascending order</source>
        <translation>昇順で並べ替え済み</translation>
    </message>
    <message id="RecordCellAccessible.kSortedDescending">
        <source>Sorted in descending order</source>
        <translation>降順で並べ替え済み</translation>
    </message>
    <message id="FindBar.kClearFind">
        <source>Clear Find</source>
        <translation>検索文字列を消去</translation>
    </message>
    <message id="NameMeanings.kNamesLanguage">
        <source>(code of the language the names of languages and regions are shown in; none for the registries' English names)</source>
        <translation>ja</translation>
    </message>
    <message id="NamesOptions.kDescription">
        <source>Prints the name records of every font in the font files given, and of
every *.ttf, *.otf, *.ttc and *.otc file found in the folders given
(searched in name order; links to folders are not followed).

Text output: one line per record, with the font's full name, platform ID,
encoding ID, language ID, name ID and name value separated by tabs. When
several files can be printed (several paths or a folder), each line starts
with the file's path and a tab. Files are printed in the order of the paths
and of the folder search, whatever --jobs is. A file whose lines would
repeat its full name to more than twice the size of spot's dump of it, plus
1 MiB, is not printed as text: standard error says so (--json, which holds
the full name once, prints it).

Escapes: in text output and messages, no file name or name of a font can add
a column or a line, or act on a terminal. Backslash, tab, line feed and
carriage return are written as \\ \t \n \r; every other control
character and DEL as \xHH; the C1 control characters, U+2028 and U+2029
as \uHHHH; a byte of a file name that is no UTF-8 as \xHH. JSON carries
the text exactly; a file name that is no UTF-8 adds "fileBytes", its
bytes in Base64.

With --diff OLD NEW, compares the name tables of two font files, or of
the font files of two folders matched by their path below each folder,
font by font by position in a collection. Records pair by platform,
encoding, language and name ID (the n-th record of a repeated key with the
n-th); values compare as printed (decoded unless --raw). Text output: one
line per change: change (added, removed or changed), platform ID,
encoding ID, language ID, name ID, value before, value after, separated by
tabs and escaped as above; the file's path below the folders comes first
when folders are compared, then the font's index when either file is a
collection; a file in one folder only is "Only in FOLDER: PATH". With
--json: one object per pair, {"old", "new", "fonts": [{"index",
"fullName", "changes": [{"change", "platformID", "encodingID",
"languageID", "nameID", "before", "after"}]}]} with the IDs as numbers,
no "before" for an added record and no "after" for a removed one; a file
in one folder only is {"old" or "new", "onlyIn"}, a pair with a file that
cannot be read {"old", "new", "error"}. --jobs counts pairs.
Exit status with --diff, as diff(1): 0 when nothing differs, 1 when
something does, 2 when a file cannot be read (the reason on standard
error), on a usage error or when standard output cannot be written.

Exit status: 0 when every file gave a font, 1 when some did not or were
not printed (each reason on standard error), or with --check when a font
breaks a rule whose severity is "error", or when standard output cannot
be written; 2 for a usage error; 128 + N when ended by signal N.</source>
        <translation>指定したフォントファイルのすべてのフォントと、指定したフォルダーで見つかった
すべての *.ttf、*.otf、*.ttc、*.otc ファイルの name レコードを出力します
（フォルダーは名前順に探し、フォルダーへのリンクはたどりません）。

テキスト出力: 1 レコードにつき 1 行で、フォントのフルネーム、プラットフォーム ID、
エンコーディング ID、言語 ID、名前 ID、名前の値をタブで区切ります。複数の
ファイルを出力しうるとき（パスが複数あるか、フォルダーを指定したとき）は、
各行の先頭にファイルのパスとタブが付きます。ファイルは --jobs にかかわらず、
パスの順とフォルダーを探した順に出力します。フルネームを繰り返すと行の合計が
spot のダンプの 2 倍に 1 MiB を足した大きさを超えるファイルは、テキストでは
出力せず、その旨を標準エラー出力に書きます（フルネームを 1 度だけ持つ --json
では出力します）。

エスケープ: テキスト出力とメッセージでは、ファイル名やフォントの名前が列や行を
増やしたり、端末を操作したりすることはありません。バックスラッシュ、タブ、
改行、復帰は \\ \t \n \r と、その他の制御文字と DEL は \xHH と、C1 制御文字、
U+2028、U+2029 は \uHHHH と、UTF-8 でないファイル名のバイトは \xHH と書きます。
JSON はテキストをそのまま運び、UTF-8 でないファイル名には、そのバイトを
Base64 で表した "fileBytes" が加わります。

--diff OLD NEW では、2 つのフォントファイルの name テーブルを、または 2 つの
フォルダーのフォントファイルをフォルダー以下のパスで対にして、コレクションでは
位置ごとにフォント同士を比べます。レコードはプラットフォーム、エンコーディング、
言語、名前の各 ID で対にし（同じキーが繰り返すときは n 番目どうし）、値は
出力どおりに比べます（--raw でなければデコード後）。テキスト出力: 変更 1 件に
つき 1 行で、変更の種類（added、removed、changed）、プラットフォーム ID、
エンコーディング ID、言語 ID、名前 ID、変更前の値、変更後の値をタブで区切り、
上と同じようにエスケープします。フォルダーを比べるときは先頭にフォルダー以下の
パスが、どちらかがコレクションのときはフォントの番号が付きます。一方の
フォルダーにしかないファイルは "Only in FOLDER: PATH" です。--json では対ごとに
1 つのオブジェクト {"old", "new", "fonts": [{"index",
"fullName", "changes": [{"change", "platformID", "encodingID",
"languageID", "nameID", "before", "after"}]}]} を出力し、ID は数値で、
追加されたレコードには "before" が、削除されたレコードには "after" がありません。
一方のフォルダーにしかないファイルは {"old" または "new", "onlyIn"}、読めない
ファイルを含む対は {"old", "new", "error"} です。--jobs は対の数を数えます。
--diff の終了ステータスは diff(1) と同じく、違いがなければ 0、あれば 1、
ファイルを読めないとき（理由は標準エラー出力へ）、使い方の誤り、標準出力に
書き込めないときは 2 です。

終了ステータス: すべてのファイルからフォントが得られたときは 0、得られない
ファイルや出力しなかったファイルがあったとき（理由はそれぞれ標準エラー出力へ）、
--check で重大度が "error" の規則に反するフォントがあったとき、または標準出力に
書き込めないときは 1、使い方の誤りは 2、シグナル N で終了したときは 128 + N です。</translation>
    </message>
    <message id="NamesOptions.kHelp">
        <source>Print this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message id="NamesOptions.kVersion">
        <source>Print the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message id="NamesOptions.kJson">
        <source>Print one JSON object per file per line (JSON Lines): {"file", "fonts": [{"index", "fullName", "records"}]}, or {"file", "error"} for a file without fonts.</source>
        <translation>1 ファイルにつき 1 行の JSON オブジェクトを出力します（JSON Lines）: {"file", "fonts": [{"index", "fullName", "records"}]}、フォントのないファイルは {"file", "error"}。</translation>
    </message>
    <message id="NamesOptions.kRaw">
        <source>Leave the escaped code points of Unicode and Windows names and full names undecoded, as spot writes them.</source>
        <translation>Unicode と Windows の名前とフルネームのエスケープされたコードポイントをデコードせず、spot が書いたとおりに出力します。</translation>
    </message>
    <message id="NamesOptions.kExplain">
        <source>Add what the platform, encoding, language and name IDs mean: four more columns after the value, or the fields platformMeaning, encodingMeaning, languageMeaning and nameIDMeaning.</source>
        <translation>プラットフォーム、エンコーディング、言語、名前の各 ID の意味を加えます: 値の後ろに 4 列、または platformMeaning、encodingMeaning、languageMeaning、nameIDMeaning の各フィールド。</translation>
    </message>
    <message id="NamesOptions.kCheck">
        <source>Check each font against the name table's rules and print one line per problem instead of the records: file, font, platform, encoding, language and name ID, severity, message; with --json each font gains "problems".</source>
        <translation>各フォントを name テーブルの規則で検査し、レコードの代わりに問題ごとに 1 行を出力します: ファイル、フォント、プラットフォーム・エンコーディング・言語・名前の各 ID、重大度、メッセージ。--json では各フォントに "problems" が加わります。</translation>
    </message>
    <message id="NamesOptions.kJobs">
        <source>Run up to N spots at once (default: the number of processors; fewer when the limit on open files, ulimit -n, has no room for them).</source>
        <translation>spot を同時に最大 N 個実行します（既定: プロセッサーの数。開けるファイル数の上限 ulimit -n に余裕がなければ、それより少なく）。</translation>
    </message>
    <message id="NamesOptions.kPath">
        <source>A font file or a folder of fonts.</source>
        <translation>フォントファイル、またはフォントのフォルダー。</translation>
    </message>
    <message id="NamesOptions.kJobsRange">
        <source>--jobs takes a number from 1 to %1, not "%2"</source>
        <translation>--jobs には 1 から %1 までの数を指定してください（"%2" は使えません）</translation>
    </message>
    <message id="NamesOptions.kNoPath">
        <source>no font file or folder given</source>
        <translation>フォントファイルもフォルダーも指定されていません</translation>
    </message>
    <message id="NamesOptions.kTryHelp">
        <source>Try "quorvane-names --help" for more.</source>
        <translation>詳しくは "quorvane-names --help" を実行してください。</translation>
    </message>
    <message id="NamesOptions.kStandardOutput">
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message id="CommandLine.kHelpOption">
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message id="CommandLine.kHelpAllOption">
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションも含めたヘルプを表示します。</translation>
    </message>

    <message id="LocalizedMenu.kFileCompare">
        <source>Compare &amp;With…</source>
        <translation>比較(&amp;W)…</translation>
    </message>
    <message id="ComparisonModel.kChange">
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message id="ComparisonModel.kBefore">
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message id="ComparisonModel.kAfter">
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message id="ComparisonModel.kAdded">
        <source>added</source>
        <translation>追加</translation>
    </message>
    <message id="ComparisonModel.kRemoved">
        <source>removed</source>
        <translation>削除</translation>
    </message>
    <message id="ComparisonModel.kChanged">
        <source>changed</source>
        <translation>変更</translation>
    </message>
    <message id="ComparisonModel.kChangedFromTo">
        <source>changed from “%1” to “%2”</source>
        <translation>「%1」から「%2」に変更</translation>
    </message>
    <message id="ComparisonModel.kNoChanges">
        <source>No changes</source>
        <translation>変更なし</translation>
    </message>
    <message id="ComparisonModel.kOneChange">
        <source>1 change</source>
        <translation>変更 1 件</translation>
    </message>
    <message id="ComparisonModel.kChanges">
        <source>%1 changes</source>
        <translation>変更 %1 件</translation>
    </message>
    <message id="ComparisonBar.kChangesOnly">
        <source>Changes only</source>
        <translation>変更のみ</translation>
    </message>
    <message id="ComparisonBar.kComparedWith">
        <source>Compared with “%1”</source>
        <translation>「%1」と比較</translation>
    </message>
    <message id="ComparisonBar.kCannotCompare">
        <source>Could not compare with “%1”: %2</source>
        <translation>「%1」と比較できませんでした: %2</translation>
    </message>
    <message id="NameRecord.kUnknownEncoding">
        <source>No text encoding is known for platform %1, encoding %2: the value is shown as spot wrote it.</source>
        <translation>プラットフォーム %1、エンコーディング %2 の文字エンコーディングは不明です。値は spot が書き出したとおりに表示しています。</translation>
    </message>
    <message id="NameRecord.kUndecodable">
        <source>Byte %1 of the value is not valid %2: the value is shown as spot wrote it.</source>
        <translation>値の %1 バイト目は %2 として正しくありません。値は spot が書き出したとおりに表示しています。</translation>
    </message>
    <message id="NameListModel.kHexadecimalTip">
        <source>%1, in hexadecimal as spot writes it</source>
        <translation>%1(spot の表記どおり 16 進数)</translation>
    </message>
    <message id="NameListModel.kDecimalTip">
        <source>%1, in decimal</source>
        <translation>%1(10 進数)</translation>
    </message>
    <message id="LocalizedMenu.kFileExport">
        <source>&amp;Export…</source>
        <translation>書き出す(&amp;E)…</translation>
    </message>
    <message id="ExportDialog.kExportTitle">
        <source>Export Names</source>
        <translation>名前を書き出す</translation>
    </message>
    <message id="ExportDialog.kCsv">
        <source>CSV, comma-separated values</source>
        <translation>CSV(カンマ区切り)</translation>
    </message>
    <message id="ExportDialog.kJson">
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message id="ExportDialog.kTsv">
        <source>Tab-separated text</source>
        <translation>タブ区切りテキスト</translation>
    </message>
    <message id="ExportDialog.kEveryFont">
        <source>&amp;Every font of the collection (%1)</source>
        <translation>コレクションのすべてのフォント(%1)(&amp;E)</translation>
    </message>
    <message id="Window1.kCannotExport">
        <source>Could not export the names to “%1”:
%2</source>
        <translation>名前を「%1」に書き出せませんでした。
%2</translation>
    </message>

    <message id="NamesOptions.kDiff">
        <source>Compare the name tables of OLD and NEW (two font files or two folders) and print what changed.</source>
        <translation>OLD と NEW（2 つのフォントファイル、または 2 つのフォルダー）の name テーブルを比べ、変わったところを出力します。</translation>
    </message>
    <message id="NamesOptions.kDiffAlone">
        <source>--diff prints changes only: neither --check nor --explain goes with it</source>
        <translation>--diff は変更だけを出力します: --check とも --explain とも併用できません</translation>
    </message>
    <message id="NamesOptions.kDiffTwoPaths">
        <source>--diff compares two paths, OLD and NEW, not %1</source>
        <translation>--diff が比べるのは OLD と NEW の 2 つのパスです（%1 個ではありません）</translation>
    </message>
</context>
</TS>
