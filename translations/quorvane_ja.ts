<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="LocalizedMenu.kFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="LocalizedMenu.kFileClose">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="LocalizedMenu.kEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="LocalizedMenu.kCut">
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message id="LocalizedMenu.kCopy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="LocalizedMenu.kCopy_Name_value">
        <source>Copy - Name value</source>
        <translation>コピー - Name value</translation>
    </message>
    <message id="LocalizedMenu.kPaste">
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message id="LocalizedMenu.kDelete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="LocalizedMenu.kSelectAll">
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message id="LocalizedMenu.kWindow">
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message id="LocalizedMenu.kMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="LocalizedMenu.kZoom">
        <source>Zoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message id="LocalizedMenu.kAdjustPosition">
        <source>Adjust Position</source>
        <translation>位置を調整</translation>
    </message>
    <message id="LocalizedMenu.kBringAllToFront">
        <source>Bring All to Front</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message id="LocalizedMenu.kHelp">
        <source>Help</source>
        <translation>ヘルプ</translation>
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
    <message id="NameTable.kFontWithoutFullName">
        <source>Font %1 (no full name)</source>
        <translation>フォント %1（フルネームなし）</translation>
    </message>
    <message id="NameTable.kRepeatedFullName">
        <source>%1 (font %2)</source>
        <translation>%1（フォント %2）</translation>
    </message>

    <!-- New messages of the open work go below this line. -->
    <!-- (open) -->
    <message id="LocalizedMenu.kFileOpen">
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message id="Window1.kDecodeUnicode">
        <source>Decode Unicode</source>
        <translation>Unicode をデコード</translation>
    </message>
    <message id="Window1.kOneFont">
        <source>1 font</source>
        <translation>1 フォント</translation>
    </message>
    <message id="Window1.kIncludesFonts">
        <source>Includes %1 fonts</source>
        <translation>%1 フォントを含む</translation>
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

    <!-- New messages of the viewer work go below this line. -->
    <!-- (viewer) -->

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
