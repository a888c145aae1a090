ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["ksvObj.ddQ = new DDobj()"],
"contents":	"<div class=\"kv-question kv-question-dd\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Choose the right words.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-paragraph\" id=\"ksvParagraph\"><span style='text-align:left; margin-left:0px;'>Water is " + 
"<select class=\"kv-dd\" id=\"ddSelect0\" data-num=\"0\"><option value=\"\"></option>" +
"<option value='dry'>dry</option>" +
"<option value='hot'>hot</option>" +
"<option value='wet'>wet</option>" +
"</select>" +

" and ice is " + 
"<select class=\"kv-dd\" id=\"ddSelect1\" data-num=\"1\"><option value=\"\"></option>" +
"<option value='cold'>cold</option>" +
"<option value='warm'>warm</option>" +
"</select>" +

".</span></div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
