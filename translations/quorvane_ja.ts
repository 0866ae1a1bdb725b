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
        <translation>コピー - Name value(&amp;N)</translation>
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
    <!-- New messages of the settings work go below this line. -->
    <!-- (settings) -->

    <!-- New messages of the core work go below this line. -->
    <!-- (core) -->

    <!-- New messages of the open work go below this line. -->
    <!-- (open) -->

    <!-- New messages of the viewer work go below this line. -->
    <!-- (viewer) -->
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
    <message id="Window1.kRecordListDescription">
        <source>The name records of the chosen font, one a row</source>
        <translation>選択したフォントの名前レコード（1 行に 1 件）</translation>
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

    <!-- New messages of the rules work go below this line. -->
    <!-- (rules) -->

    <!-- New messages of the cli work go below this line. -->
    <!-- (cli) -->

    <!-- New messages of the pkg work go below this line. -->
    <!-- (pkg) -->

    <!-- New messages of the struct work go below this line. -->
    <!-- (struct) -->

</context>
</TS>
